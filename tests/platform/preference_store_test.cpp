/*
 * Checks that a stored value belongs to its name and type together, and that changes are handed
 * over as their net result.
 */
#include "platform/preference_store.h"

#include <gtest/gtest.h>

namespace {

constexpr Key<double> kAmount{"Amount"};
constexpr Key<int> kAmountAsInt{"Amount"};

TEST(PreferenceStoreTest, AKeyHoldsOneValueOfOneTypeInFullPrecision) {
  PreferenceStore store;
  store.Set(kAmount, 20'000'000);
  store.Add(kAmount, -0.9);
  EXPECT_DOUBLE_EQ(store.Get(kAmount), 19'999'999.1);
  EXPECT_EQ(store.Get(kAmountAsInt), 0);
  store.Set(kAmountAsInt, 3);
  EXPECT_EQ(store.Get(kAmount), 0);
}

TEST(PreferenceStoreTest, HandsOverEachRealChangeOnce) {
  PreferenceStore store;
  store.Restore("Amount", 5.0);
  store.Set(kAmount, 5);
  // Neither restoring a value nor setting an equal one counts as a change.
  EXPECT_FALSE(store.HasChanges());

  store.Set(kAmount, 6);
  store.Delete(kAmount);
  const auto changes = store.TakeChanges();
  // The Set and the Delete merge into one change, whose missing value stands for the deletion.
  ASSERT_EQ(changes.size(), 1);
  EXPECT_FALSE(changes[0].value);
  EXPECT_FALSE(store.Has(kAmount) || store.HasChanges());
}

}  // namespace
