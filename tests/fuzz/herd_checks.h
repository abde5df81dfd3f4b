#pragma once

#include "fuzz_support.h"
#include "model_checks.h"

#include "exchange/herd/HerdTable.h"
#include "platform/utf8_text.h"

#include <string>
#include <vector>

// What a herd reader gives: every text UTF-8 whatever the file held, and every row that reads
// holds only finite reals.
struct TReadHerd {
    std::vector<THerdAnimal> Animals;
    bool Windows1252 = false;
    bool Refused = false;
};

// Reads at most rows animals of the reader that make() opens; a refusal is a result too.
template <typename TMake> TReadHerd ReadHerd(const TMake& make, std::size_t rows) {
    TReadHerd herd;
    try {
        THerdReader reader = make();
        for (const std::string& column : reader.IgnoredColumns())
            Require(Utf8Valid(column));
        for (THerdAnimal animal; herd.Animals.size() < rows && reader.Next(animal);) {
            Require(Utf8Valid(animal.Nombre) && Utf8Valid(animal.Error));
            Require(!animal.Error.empty() || FiniteReals(animal.Model));
            herd.Animals.push_back(animal);
        }
        herd.Windows1252 = reader.Windows1252();
    } catch (const EHerdError& error) {
        Require(Utf8Valid(error.what()));
        herd.Refused = true;
    }
    return herd;
}
