/*
 * Compares two TVeskDairy models field by field through the AnimalInputs table, byte for byte.
 */
#pragma once

#include "model/AnimalInputs.h"
#include "model/UVesk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <variant>

// Compares the inputs of two models, reals bit for bit.
inline void ExpectInputs(const TVeskDairy& actual, const TVeskDairy& expected) {
    for (const TAnimalInput& input : AnimalInputs)
        std::visit(
            [&](auto field) {
                const auto a = actual.*field;
                const auto b = expected.*field;
                // memcmp treats equal NaN bits as equal and tells -0 apart from +0; the unary plus
                // makes char-sized fields print as numbers.
                EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0)
                    << input.Key << ": " << +a << " against " << +b;
            },
            input.Field);
}
