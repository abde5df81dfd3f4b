#pragma once

#include "model/AnimalInputs.h"

#include <algorithm>
#include <array>
#include <string_view>

// How the window shows an input of an animal: the object name of the widget that edits it, its
// caption (a choice's group caption), access letter marked with "&", the unit shown beside it,
// and the caption shortened to one or two words for a table column that holds it.
struct TInputLabel {
    std::string_view WidgetName;
    std::string_view Caption;
    std::string_view Unit;
    std::string_view ShortCaption;
};

// The labels of the inputs, in the order of TInput.
inline constexpr std::array<TInputLabel, InputCount> InputLabels{{
    {"rgTipo", "Estado productivo", "", "Estado"},
    {"ilCons", "&Consumo ofrecido, Kgs", "", "Consumo"},
    {"ilPeso", "&Peso de la vaca:", "Kgs.", "Peso"},
    {"rgLact", "Número de &Lactación", "", "Lactación"},
    {"ilLeche", "Producción diaria de &leche", "Kg.", "Leche"},
    {"ilGrasa", "Porcentaje de &grasa en la leche:", "%", "Grasa"},
    {"ilProt", "Porcentaje de &proteina en la leche:", "%", "Proteína"},
    {"ilSem", "&Días de lactación", "", "DIM"},
    {"ilTemp", "Temperatura del medio ambiente", "°C", "Temperatura"},
    {"ilGDP", "Ganancia de peso deseada", "Kg./día", "GDP"},
    {"ilADG", "Ganancia diaria promedio", "Kg/día.", "ADG"},
    {"sePF", "Días para el parto", "días", "Días al parto"},
    {"ilCondicionCorporal", "Condición corporal", "", "Condición corporal"},
    {"ilPesoAdulto", "Peso adulto", "Kgs.", "Peso adulto"},
    {"ilDiasGestacion", "Días de gestación", "días", "Días de gestación"},
    {"ilGananciaReservas", "Ganancia de reservas", "Kg./día", "Reservas"},
    {"ilFDNRacion", "FDN de la ración", "% MS", "FDN ración"},
    {"ilAbsorcionCa", "Calcio", "coeficiente", "Absorción Ca"},
    {"ilAbsorcionP", "Fósforo", "coeficiente", "Absorción P"},
    {"ilAbsorcionMg", "Magnesio", "coeficiente", "Absorción Mg"},
    {"ilAbsorcionK", "Potasio", "coeficiente", "Absorción K"},
}};
static_assert(std::none_of(InputLabels.begin(), InputLabels.end(),
                           [](const TInputLabel& label) { return label.WidgetName.empty(); }));
