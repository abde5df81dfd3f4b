#pragma once

#include "exchange/herd/HerdTable.h"

#include <span>
#include <string>

// Where the herd pipeline writes the limits table, one part of a batch of rows at a time.
class THerdOutput {
public:
    virtual ~THerdOutput() = default;

    // Writes what comes before the rows; false when the output takes no more.
    virtual bool Begin() { return true; }
    // Appends what the output makes of a calculated row to text. Runs on two threads at once,
    // for different rows, so it changes nothing of the output.
    virtual void Format(const THerdAnimal& animal, std::string& text) const = 0;
    // Writes calculated rows, in input order, with the text Format made of them; false when the
    // output takes no more.
    virtual bool Write(std::span<const THerdAnimal> animals, const std::string& text) = 0;
};
