#pragma once

#include <string>

class EMathError;
class TVeskDairy;

// Why the intake estimate of model's inputs has no value, in Spanish, for the failure that
// EstimateIntake raised: a lactating cow in her first week of lactation, where the formula's
// weeks in milk are 0, or else what the arithmetic met.
std::string EstimateFailureReason(const TVeskDairy& model, const EMathError& failure);
