#pragma once

#include "model/AnimalInputs.h"

#include <string>
#include <string_view>

// The key's value in model as a model file writes it: a whole number in decimal (the state
// unsigned), a real as FormatModelReal writes it.
std::string ModelKeyText(const TAnimalInput& key, const TVeskDairy& model, char decimalSeparator);

// Reads text as the key's value into model, as a model file reads it: a whole number in decimal
// or hexadecimal ("0x", "$"), a real with the decimal separator, a sign and an exponent. False,
// with nothing stored, when the text does not parse; a real beyond single precision raises
// EOverflow.
bool ReadModelKey(const TAnimalInput& key, std::string_view text, TVeskDairy& model,
                  char decimalSeparator);

// A real as model files write it: the single-precision value widened to double, 15 significant
// digits, fixed notation for decimal exponents -3 to 15 and scientific notation ("E", no plus
// sign) otherwise, trailing zeros dropped: 3.2f gives "3.20000004768372", 1e-4f gives
// "9.99999974737875E-5".
std::string FormatModelReal(float value, char decimalSeparator);

// Reads the input keys of section "Data" of a model file into model, in the order of AnimalInputs
// but the offered intake last. A missing file, section or key, or a value that does not parse,
// gives the key's default. A real beyond single precision raises EOverflow when it is stored; the
// keys before it stay stored.
void LoadModel(const std::string& fileName, TVeskDairy& model, char decimalSeparator);

// Writes the input keys into section "Data" of the file in the order of AnimalInputs, keeping
// everything else in the file: each key replaces its line or is added at the end of the section,
// which is added when missing. The file is replaced once, whole, so that no crash leaves half of
// one animal and half of another; a failing save raises std::runtime_error "Unable to write to
// <path>" and leaves the file as it was, or no file.
void SaveModel(const std::string& fileName, const TVeskDairy& model, char decimalSeparator);
