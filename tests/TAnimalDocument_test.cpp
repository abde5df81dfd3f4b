#include "ui/document/TAnimalDocument.h"

#include "model/AnimalInputs.h"
#include "model/FloatError.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A document with the window's start-up animal, read in as the window's inputs would show it.
class AnimalDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        TVeskDairy animal;
        SetDefaultAnimal(animal);
        FInputs = ShownInputs(animal);
    }

    TAnimalDocument FDocument;
    TInputValues FInputs;
};

TEST_F(AnimalDocumentTest, ReadingCopiesTheInputsEstimatesAndTellsOnce) {
    QSignalSpy changed(&FDocument, &TAnimalDocument::changed);
    FInputs[inPeso].Value = 600;
    EXPECT_TRUE(FDocument.ReadInputs(FInputs));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(FDocument.Dairy().Peso, 600.0f);
    TVeskDairy expected = FDocument.Dairy();
    expected.EstimateIntake();
    EXPECT_EQ(FDocument.Dairy().ConsumoEstimado, expected.ConsumoEstimado);
    EXPECT_FALSE(FDocument.EstimateFailure());
}

// The copy stops at the whole number beyond 32 bits; the pages are told all the same.
TEST_F(AnimalDocumentTest, AConversionErrorStopsTheCopyAndStillTells) {
    QSignalSpy changed(&FDocument, &TAnimalDocument::changed);
    FInputs[inDIM].Value = 1e12L;
    FInputs[inTemperatura].Value = 30;
    EXPECT_FALSE(FDocument.ReadInputs(FInputs));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(FDocument.Dairy().Proteina, 3.2f);
    EXPECT_EQ(FDocument.Dairy().Temperatura, 0.0f);
}

TEST_F(AnimalDocumentTest, AFailingEstimateSaysWhyAndTells) {
    QSignalSpy changed(&FDocument, &TAnimalDocument::changed);
    FInputs[inDIM].Value = 3;
    EXPECT_TRUE(FDocument.ReadInputs(FInputs));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(FDocument.EstimateFailure());
    EXPECT_NE(FDocument.EstimateFailure()->find("primera semana"), std::string::npos);
    FInputs[inDIM].Value = 30;
    FDocument.ReadInputs(FInputs);
    EXPECT_FALSE(FDocument.EstimateFailure());
}

TEST_F(AnimalDocumentTest, LoadingFillsTakesTheNameAndAsksTheInputsToShowIt) {
    QSignalSpy loaded(&FDocument, &TAnimalDocument::loaded);
    QSignalSpy named(&FDocument, &TAnimalDocument::nameChanged);
    FDocument.Load([](TVeskDairy& animal) { animal.Leche = 31; }, QStringLiteral("vaca"));
    EXPECT_EQ(FDocument.Dairy().Leche, 31.0f);
    EXPECT_EQ(FDocument.Name(), QStringLiteral("vaca"));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(named.count(), 1);
    // The same name again, or none, leaves it as it is.
    FDocument.Load([](TVeskDairy&) {}, QStringLiteral("vaca"));
    FDocument.Load([](TVeskDairy&) {});
    EXPECT_EQ(FDocument.Name(), QStringLiteral("vaca"));
    EXPECT_EQ(named.count(), 1);
    EXPECT_EQ(loaded.count(), 3);
}

// What the fill wrote before it failed stays; the name and the inputs are not told.
TEST_F(AnimalDocumentTest, AFailingLoadKeepsWhatItWroteAndTellsNothing) {
    QSignalSpy loaded(&FDocument, &TAnimalDocument::loaded);
    QSignalSpy named(&FDocument, &TAnimalDocument::nameChanged);
    EXPECT_THROW(FDocument.Load(
                     [](TVeskDairy& animal) {
                         animal.Tipo = 1;
                         throw EOverflow();
                     },
                     QStringLiteral("vaca")),
                 EOverflow);
    EXPECT_EQ(FDocument.Dairy().Tipo, 1);
    EXPECT_TRUE(FDocument.Name().isEmpty());
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(named.count(), 0);
}

// The animal counts as calculated from the start: a failing calculation keeps the mark and the
// rows of the last one, and tells nothing.
TEST_F(AnimalDocumentTest, CalculatingFillsTheRestrictionsAndAFailureKeepsThem) {
    QSignalSpy calculated(&FDocument, &TAnimalDocument::calculated);
    EXPECT_FALSE(FDocument.Calculado());
    FDocument.ReadInputs(FInputs);
    FDocument.Calculate();
    EXPECT_TRUE(FDocument.Calculado());
    EXPECT_EQ(calculated.count(), 1);
    EXPECT_EQ(FDocument.Restrictions().rowCount(), 7);

    FInputs[inDIM].Value = 3;
    FDocument.ReadInputs(FInputs);
    EXPECT_THROW(FDocument.Calculate(), EZeroDivide);
    EXPECT_TRUE(FDocument.Calculado());
    EXPECT_EQ(calculated.count(), 1);
    EXPECT_EQ(FDocument.Restrictions().rowCount(), 7);
}

} // namespace
