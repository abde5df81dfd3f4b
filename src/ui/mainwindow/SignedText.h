#pragma once

#include <QString>

#include <string>

// A number's text as the page's tables show it: a negative number with a true minus sign, wider
// than the hyphen it replaces.
QString SignedText(const std::string& text);

// The tooltip of a negative part of a requirement.
QString NegativePartTip();
