#pragma once

#include "model/UVesk.h"

// Two animals that differ in each of the inputs of a model file; the first differs from
// the load defaults in each of them too, so that a key that is not read shows.
inline TVeskDairy FirstAnimal() {
    TVeskDairy m;
    m.Tipo = 2;
    m.Consumo = 18.3f;
    m.Peso = 612.7f;
    m.Lactacion = 2;
    m.Leche = 31.4f;
    m.Grasa = 3.2f;
    m.Proteina = 3.05f;
    m.DIM = 145;
    m.Temperatura = 20.5f;
    m.GDP = 0.25f;
    m.ADG = 1e-4f;
    m.Freshenning = -5;
    m.CondicionCorporal = 3.75f;
    m.PesoAdulto = 680;
    m.DiasGestacion = 95;
    m.GananciaReservas = -0.3f;
    m.FDNRacion = 28.5f;
    m.AbsorcionCa = 0.45f;
    m.AbsorcionP = 0.7f;
    m.AbsorcionMg = 0.25f;
    m.AbsorcionK = 0.95f;
    return m;
}

inline TVeskDairy SecondAnimal() {
    TVeskDairy m;
    m.Tipo = 1;
    m.Consumo = 9.75f;
    m.Peso = 380;
    m.Lactacion = 0;
    m.Leche = 0;
    m.Grasa = 4.1f;
    m.Proteina = 3.4f;
    m.DIM = 0;
    m.Temperatura = -3;
    m.GDP = 0.8f;
    m.ADG = 0.7f;
    m.Freshenning = 120;
    m.CondicionCorporal = 2.5f;
    m.PesoAdulto = 750;
    m.DiasGestacion = 200;
    m.GananciaReservas = 0.4f;
    m.FDNRacion = 40;
    m.AbsorcionCa = 0.35f;
    m.AbsorcionP = 0.65f;
    m.AbsorcionMg = 0.3f;
    m.AbsorcionK = 0.9f;
    return m;
}
