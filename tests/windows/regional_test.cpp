#include "platform/regional.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// ctest runs this program under two locales of the machine, which wine makes the user's locale,
// and names the separators that each has in VESK_DECIMAL_SEPARATOR and VESK_THOUSAND_SEPARATOR.
TEST(Regional, ReadsTheUsersLocale) {
    const char* decimal = std::getenv("VESK_DECIMAL_SEPARATOR");
    const char* thousand = std::getenv("VESK_THOUSAND_SEPARATOR");
    ASSERT_TRUE(decimal != nullptr && thousand != nullptr) << "ctest names the separators";
    const TRegional regional = UserRegional();
    EXPECT_EQ(std::string(1, regional.DecimalSeparator), decimal);
    EXPECT_EQ(regional.ThousandSeparator, thousand);
    EXPECT_EQ(Regional().DecimalSeparator, regional.DecimalSeparator);
}

TEST(Regional, OverrideReplacesLocale) {
    SetRegional({',', " "});
    EXPECT_EQ(Regional().DecimalSeparator, ',');
    EXPECT_EQ(Regional().ThousandSeparator, " ");
}

} // namespace
