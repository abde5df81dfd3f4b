#pragma once

#include <array>
#include <string>

// The herd workbooks of tests/data/writers, each written by a program users keep herds with, or
// by hand in a form that none of them writes (scripts/make-herd-corpus made them all). Every one
// holds the herd of herd.csv there.
inline constexpr std::array<const char*, 10> HerdCorpus = {
    "openpyxl.xlsx", "xlsxwriter.xlsx", "pandas.xlsx",   "libreoffice.xlsx", "libreoffice.ods",
    "gnumeric.xlsx", "gnumeric.ods",    "prefixed.xlsx", "strict.xlsx",      "repeats.ods",
};

inline std::string HerdCorpusPath(const std::string& name) {
    return VESK_SOURCE_DIR "/tests/data/writers/" + name;
}
