#pragma once

#include "exchange/herd/HerdRow.h"

#include <span>
#include <string>

// Where the herd engine puts the calculated rows, one part of a batch at a time.
class THerdOutput {
public:
    virtual ~THerdOutput() = default;

    // Writes what comes before the rows; false when the output takes no more.
    virtual bool Begin() { return true; }
    // Appends what the output makes of a calculated row to text. Runs on two threads at once,
    // for different rows, so it changes nothing of the output.
    virtual void Format(const THerdRow&, std::string&) const {}
    // Takes calculated rows, in input order, with the text Format made of them; the rows may be
    // moved from. False when the output takes no more.
    virtual bool Write(std::span<THerdRow> rows, const std::string& text) = 0;
};
