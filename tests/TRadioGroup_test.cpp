/*
 * Tests the radio group's index setter, its itemClicked signal and its layout. Each parameter row
 * starts a three item group at Initial, sets Set, and expects the resulting Index, the count of
 * itemClicked signals, and that only the item at Index is checked. Indices above the last clamp to
 * it, and negative ones to -1 with nothing checked. Two more tests click an item's indicator with
 * the mouse and check that items in one column stack top to bottom.
 */
#include "ui/widgets/TRadioGroup.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TRadioGroup* NewGroup(int index) {
    auto* group =
        new TRadioGroup(QStringLiteral("&Grupo"),
                        {QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")}, 3);
    group->SetItemIndex(index);
    return group;
}

struct TIndexCase {
    int Initial;
    int Set;
    int Index;
    int Clicks;
};

void PrintTo(const TIndexCase& c, std::ostream* os) {
    *os << c.Initial << " -> " << c.Set;
}

class TRadioGroupIndex : public testing::TestWithParam<TIndexCase> {};

TEST_P(TRadioGroupIndex, ClampsAndFiresOnlyOnChange) {
    const TIndexCase& c = GetParam();
    std::unique_ptr<TRadioGroup> group(NewGroup(c.Initial));
    // The spy is attached after NewGroup, so only the SetItemIndex under test is counted.
    QSignalSpy clicks(group.get(), &TRadioGroup::itemClicked);
    group->SetItemIndex(c.Set);
    EXPECT_EQ(group->ItemIndex(), c.Index);
    EXPECT_EQ(clicks.count(), c.Clicks);
    for (int i = 0; i < group->Count(); ++i)
        EXPECT_EQ(group->Item(i)->isChecked(), i == c.Index) << "item " << i;
}

// {1, 7, 2, 1}: 7 clamps to 2, the last index, which differs from 1, so one signal; {2, 7, 2, 0}:
// the clamp lands on the current index, so none; {-1, -5, -1, 0} likewise stays at -1 without a
// signal.
INSTANTIATE_TEST_SUITE_P(Index, TRadioGroupIndex,
                         testing::Values(TIndexCase{-1, 1, 1, 1}, TIndexCase{1, 1, 1, 0},
                                         TIndexCase{1, 2, 2, 1}, TIndexCase{1, 7, 2, 1},
                                         TIndexCase{2, 7, 2, 0}, TIndexCase{1, -1, -1, 1},
                                         TIndexCase{1, -5, -1, 1}, TIndexCase{-1, -5, -1, 0}));

TEST(TRadioGroup, UserClickFiresOnceAndTheSelectedItemNothing) {
    std::unique_ptr<TRadioGroup> group(NewGroup(0));
    group->show();
    QSignalSpy clicks(group.get(), &TRadioGroup::itemClicked);
    // An x of 8 aims at the indicator on the button's left, at half its height.
    const QPoint indicator(8, group->Item(2)->height() / 2);
    QTest::mouseClick(group->Item(2), Qt::LeftButton, {}, indicator);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(clicks.count(), 1);
    // Clicking the item already checked keeps the count at one.
    QTest::mouseClick(group->Item(2), Qt::LeftButton, {}, indicator);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(TRadioGroup, ItemsFillColumnsTopToBottom) {
    TRadioGroup group(QStringLiteral("Grupo"),
                      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 1);
    group.resize(200, 120);
    group.show();
    // With one column, the first and last items share an x position.
    EXPECT_EQ(group.Item(0)->x(), group.Item(2)->x());
    EXPECT_LT(group.Item(0)->y(), group.Item(1)->y());
    EXPECT_LT(group.Item(1)->y(), group.Item(2)->y());
}

} // namespace
