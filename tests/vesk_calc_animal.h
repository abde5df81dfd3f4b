#pragma once

#include "exchange/ModelFile.h"
#include "model/InputRules.h"
#include "model/UVesk.h"
#include "vesk_calc_run.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// Runs of vesk-calc on one animal, beside the animal that the program must have calculated.
class VeskCalcAnimalTest : public VeskCalcRunTest {
protected:
    // The animal of a run with options: the model file holding data, appended to arguments after
    // options, read with decimalSeparator, or the default animal when there is no data; the
    // window's rules applied unless options hold --raw.
    TVeskDairy AnimalOfRun(const std::optional<std::string>& data,
                           const std::vector<std::string>& options, char decimalSeparator,
                           std::vector<std::string>& arguments) {
        arguments.insert(arguments.end(), options.begin(), options.end());
        TVeskDairy model;
        if (data) {
            const std::string file = ModelFile("animal.VM2", *data);
            arguments.push_back(file);
            LoadModel(file, model, decimalSeparator);
        } else {
            SetDefaultAnimal(model);
        }
        if (std::find(options.begin(), options.end(), "--raw") == options.end())
            ApplyInputRules(model);
        return model;
    }
};
