#pragma once

#include <clocale>
#include <string>

// A locale of the C runtime other than "C" (de_DE: comma as decimal point), by the name that
// msvcrt's setlocale takes, so that tests run under another notation. Name() is empty when the
// runtime does not have it.
class TTestLocale {
public:
    explicit TTestLocale(const std::string& source) {
        const std::string name = source == "de_DE" ? "German_Germany.1252" : "";
        const std::string current = std::setlocale(LC_ALL, nullptr);
        if (!name.empty() && std::setlocale(LC_ALL, name.c_str()) != nullptr)
            FName = name;
        std::setlocale(LC_ALL, current.c_str());
    }

    const std::string& Name() const { return FName; }

private:
    std::string FName;
};
