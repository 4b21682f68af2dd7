// The clipping of a dimension: a mode stored as mode + 2 (older dimensions store the mode itself) and a point.
#include <cmath>
#include <limits>
#include <string>

#include "DimensionObjectFixture.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDrwDimClipping.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecRefusedWrites.h"

namespace {
// Outside the values the tests store, which run from -3 to 100, so a missing attribute cannot be
// mistaken for a stored one.
constexpr int kNone = -1000;  // the mode attribute holds no value
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

// The tests act through the clipping interface and look at the raw attributes through the
// fixture's access, so what is stored and what is answered are verified separately.
class Clipping : public DimensionObjectFixture {
protected:
    void SetUp() override {
        DimensionObjectFixture::SetUp();
        clipping = KyrIDrwDimClipping_var(dimension.feature.get());
        ASSERT_TRUE(clipping);
        SetDimType(0);
        // Drops reports raised while the dimension was prepared, because some tests end by
        // expecting none.
        ClearChecks();
    }
    void TearDown() override {
        // The interface is released while the dimension it came from still exists.
        clipping = nullptr;
        DimensionObjectFixture::TearDown();
    }

    static KyrISpecAttrKey* ModeKey() { return KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingMode(); }
    static KyrISpecAttrKey* XKey() { return KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtX(); }
    static KyrISpecAttrKey* YKey() { return KyrKeySetDraftCatalog::GetKeyDrwDimensionClippingLengthOrPtY(); }
    // The stored mode, or kNone.
    int StoredMode() { return access->IsValuated(ModeKey()) ? access->GetInteger(ModeKey()) : kNone; }
    // True as soon as one coordinate has a value, so a false answer proves that neither was
    // written.
    bool PointStored() { return access->IsValuated(XKey()) || access->IsValuated(YKey()); }
    // Writes the attributes directly, past the rules of SetClipping. The mode is therefore the raw
    // value: 3 here stands for mode 1 and 1 for an older mode 1.
    void Store(int mode, double x, double y) {
        access->SetDouble(XKey(), x);
        access->SetDouble(YKey(), y);
        access->SetInteger(ModeKey(), mode);
    }
    // The foreshortening is set on the dimension's line object, not on the dimension that carries
    // the clipping.
    void Foreshorten() {
        KyrIAnnDimensionLineForeshortened_var line(dimension.linesEarly.get());
        ASSERT_TRUE(line);
        ASSERT_EQ(S_OK, line->SetForeshorten(1));
    }

    KyrIDrwDimClipping_var clipping;
};

// The mode is the one asked for, while the two stored fields are raw attribute values, before and
// after the call.
struct ClippingWrite {
    const char* name;
    int type;
    int storedBefore;  // kNone: never clipped
    int mode;
    int stored;              // kNone: nothing written
    bool oneSymbol = false;  // a diameter drawn with one end symbol
};

TEST_F(Clipping, SetClippingStoresTheModePlusTwoWithThePoint) {
    // Only modes 1 and 2 are shifted: 1 gives 3 and 2 gives 4, while 0 is stored as 0. Type 5, and
    // type 9 with one symbol, end up with 4, that is mode 2, whatever mode these rows ask for,
    // even 0.
    const ClippingWrite cases[] = {
        {"mode 1", 0, kNone, 1, 3},
        {"mode 2", 0, kNone, 2, 4},
        {"mode 0 over a clipping", 0, 3, 0, 0},
        {"mode 0 over an older clipping", 0, 1, 0, 0},
        {"mode 0 never clipped", 0, kNone, 0, kNone},
        {"a radius asked for mode 1", 5, kNone, 1, 4},
        {"a radius asked for mode 0", 5, kNone, 0, 4},
        {"a diameter with one symbol", 9, kNone, 1, 4, true},
        {"a diameter with two symbols", 9, kNone, 1, 3, false},
    };
    for (const ClippingWrite& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one dimension, so the attributes are unset to make each row start as
        // never clipped.
        access->UnsetAttributeValue(ModeKey());
        access->UnsetAttributeValue(XKey());
        access->UnsetAttributeValue(YKey());
        // The old point differs from the one passed below, so a point left unwritten would show.
        if (c.storedBefore != kNone) Store(c.storedBefore, 9.0, 9.0);
        SetDimType(c.type);
        // Written in every row, which also clears the flag left by the row before.
        Dimension("DimInst")->SetOctet(c.oneSymbol ? 1 : 0, DimensionInstanceBlock.DiameterOneSymbol().SlotIndex);
        const double point[2] = {12.5, -4.0};
        EXPECT_EQ(S_OK, clipping->SetClipping(point, c.mode));
        EXPECT_EQ(c.stored, StoredMode());
        // Mode 0 on a dimension never clipped succeeds without creating any attribute.
        if (c.stored == kNone) {
            EXPECT_FALSE(PointStored());
        } else {
            // The point passed is stored for mode 0 too; it is not replaced by zeros.
            EXPECT_EQ(12.5, access->GetDouble(XKey()));
            EXPECT_EQ(-4.0, access->GetDouble(YKey()));
        }
    }
    EXPECT_TRUE(Checks().empty());
}

struct BadClipping {
    const char* name;
    double x, y;
    int mode;
};

TEST_F(Clipping, ModesOutsideTheSetAndPointsNotFiniteWriteNothing) {
    // Mode 3 is refused although 3 is a legal stored value, because the argument is the mode
    // before the shift. The last row shows that the point is examined even when mode 0 is asked
    // for.
    const BadClipping cases[] = {
        {"mode 3", 1.0, 2.0, 3},
        {"mode -1", 1.0, 2.0, -1},
        {"x not a number", kNaN, 2.0, 1},
        {"y infinite", 1.0, kInfinity, 2},
        {"mode 0 at infinity", -kInfinity, 0.0, 0},
    };
    // Stored once for all rows: as no call may write, the same values must still be there after
    // each.
    Store(4, 7.0, 8.0);
    for (const BadClipping& c : cases) {
        SCOPED_TRACE(c.name);
        const double point[2] = {c.x, c.y};
        EXPECT_EQ(E_INVALIDARG, clipping->SetClipping(point, c.mode));
        EXPECT_EQ(4, StoredMode());
        EXPECT_EQ(7.0, access->GetDouble(XKey()));
        EXPECT_EQ(8.0, access->GetDouble(YKey()));
    }
    EXPECT_EQ(E_INVALIDARG, clipping->SetClipping(nullptr, 1));
    EXPECT_EQ(4, StoredMode());
}

TEST_F(Clipping, AForeshortenedDimensionIsNeverClipped) {
    Foreshorten();
    const double point[2] = {1.0, 2.0};
    // The arguments are valid, so the answer is E_FAIL, not the E_INVALIDARG given for bad ones.
    EXPECT_EQ(E_FAIL, clipping->SetClipping(point, 1));
    EXPECT_EQ(kNone, StoredMode());
    EXPECT_FALSE(PointStored());
}

TEST_F(Clipping, RemoveClippingUnclipsEvenASingleSidedDimension) {
    // With nothing to remove the call succeeds and leaves the attributes without values.
    EXPECT_EQ(S_OK, clipping->RemoveClipping());
    EXPECT_EQ(kNone, StoredMode());
    EXPECT_FALSE(PointStored());

    SetDimType(6);
    const double point[2] = {3.0, 4.0};
    // Type 6 also turns mode 1 into mode 2, hence the stored 4.
    ASSERT_EQ(S_OK, clipping->SetClipping(point, 1));
    ASSERT_EQ(4, StoredMode());
    EXPECT_EQ(S_OK, clipping->RemoveClipping());
    // A removed clipping is a stored 0 with the point (0, 0), unlike one never made, which has no
    // attribute.
    EXPECT_EQ(0, StoredMode());
    EXPECT_EQ(0.0, access->GetDouble(XKey()));
    EXPECT_EQ(0.0, access->GetDouble(YKey()));
}

struct ClippingRead {
    const char* name;
    int stored;  // kNone: never clipped
    int mode;
    HRESULT status;
};

TEST_F(Clipping, StoredValuesReadInBothFormsAndOthersReadAsNoClipping) {
    // A stored 1 or 2 is read as it is, and 3 or 4 less two, so 2 and 4 both give mode 2. The
    // remaining values, above and below, are read as mode 0 with S_FALSE.
    const ClippingRead cases[] = {
        {"never clipped", kNone, 0, S_FALSE},
        {"removed", 0, 0, S_FALSE},
        {"older mode 1", 1, 1, S_OK},
        {"older mode 2", 2, 2, S_OK},
        {"mode 1", 3, 1, S_OK},
        {"mode 2", 4, 2, S_OK},
        {"five", 5, 0, S_FALSE},
        {"a hundred", 100, 0, S_FALSE},
        {"negative", -3, 0, S_FALSE},
    };
    for (const ClippingRead& c : cases) {
        SCOPED_TRACE(c.name);
        access->UnsetAttributeValue(ModeKey());
        if (c.stored != kNone) Store(c.stored, 5.5, 6.5);
        // Marker values: the point must stay untouched unless the status is S_OK, whereas the
        // mode, set to 9, must be overwritten in each case.
        double point[2] = {-1.0, -2.0};
        int mode = 9;
        EXPECT_EQ(c.status, clipping->GetClipping(point, mode));
        EXPECT_EQ(c.mode, mode);
        EXPECT_EQ(c.status == S_OK ? 5.5 : -1.0, point[0]);
        EXPECT_EQ(c.status == S_OK ? 6.5 : -2.0, point[1]);
        mode = 9;
        EXPECT_EQ(c.status, clipping->GetClippingMode(mode));
        EXPECT_EQ(c.mode, mode);
        // The raw value comes back unshifted, 100 and -3 included. Never clipped is answered as 0,
        // so this call does not distinguish it from a removed clipping.
        EXPECT_EQ(c.stored == kNone ? 0 : c.stored, clipping->GetStoredClippingMode());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(Clipping, AClippedForeshortenedDimensionIsNotShownClipped) {
    // Stored directly and before the foreshortening, since SetClipping refuses a foreshortened
    // dimension.
    Store(4, 5.5, 6.5);
    Foreshorten();
    double point[2] = {-1.0, -2.0};
    int mode = 0;
    EXPECT_EQ(S_FALSE, clipping->GetClipping(point, mode));
    // The mode is still answered, 2 from the stored 4, so the status and not the mode tells
    // whether the clipping applies. The point is left alone.
    EXPECT_EQ(2, mode);
    EXPECT_EQ(-1.0, point[0]);
    EXPECT_EQ(-2.0, point[1]);
    mode = 0;
    EXPECT_EQ(S_FALSE, clipping->GetClippingMode(mode));
    EXPECT_EQ(2, mode);
    EXPECT_EQ(4, clipping->GetStoredClippingMode());
}

TEST_F(Clipping, ARefusedWriteIsAnswered) {
    // A removed dimension refuses every write of its attributes.
    dimension.feature->remove();
    const double point[2] = {1.0, 2.0};
    // The arguments are valid, so the failure comes from the refused write and has to reach the
    // caller.
    EXPECT_EQ(E_FAIL, clipping->SetClipping(point, 1));
    EXPECT_EQ(kNone, StoredMode());
}

// The point is written before the mode, x before y: with one write refused at a time, the writes before it are
// kept, the refused one and those after it are not made, and the refusal is answered.
TEST_F(Clipping, TheClippingIsWrittenXThenYThenTheMode) {
    // The two flags tell which coordinates are written before the refusal. The mode needs none,
    // being last and never written in these rows.
    const struct {
        const char* name;
        KyrISpecAttrKey* refused;
        bool xWritten, yWritten;
    } cases[] = {
        {"x refused", XKey(), false, false},
        {"y refused", YKey(), true, false},
        {"mode refused", ModeKey(), true, true},
    };
    // The clipping and the unclipping write the same way: (1.5, 2.5) with mode 2, and (0, 0) with mode 0.
    for (const bool unclip : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(unclip ? "RemoveClipping, " : "SetClipping, ") + c.name);
            // Restored before the refusal is set, as this writes the same three attributes.
            Store(3, 7.0, 8.0);
            ASSERT_TRUE(KyrSpecRefuseWrites(dimension.feature.get(), c.refused));
            const double point[2] = {1.5, 2.5};
            EXPECT_EQ(E_FAIL, unclip ? clipping->RemoveClipping() : clipping->SetClipping(point, 2));
            // Lifted at once, otherwise the Store of the next row would be refused for this
            // attribute.
            KyrSpecRefuseWrites(dimension.feature.get(), c.refused, false);
            // With y refused, SetClipping leaves (1.5, 8) and RemoveClipping leaves (0, 8); what
            // was written is not taken back.
            EXPECT_EQ(c.xWritten ? (unclip ? 0.0 : 1.5) : 7.0, access->GetDouble(XKey()));
            EXPECT_EQ(c.yWritten ? (unclip ? 0.0 : 2.5) : 8.0, access->GetDouble(YKey()));
            // The old mode survives every refusal because it is written last: a failed call never
            // changes the mode.
            EXPECT_EQ(3, StoredMode());
        }
    }
    // Nothing refused: the three are written.
    const double point[2] = {1.5, 2.5};
    // Also shows that no refusal outlived the loop.
    EXPECT_EQ(S_OK, clipping->SetClipping(point, 2));
    EXPECT_EQ(4, StoredMode());
    EXPECT_EQ(S_OK, clipping->RemoveClipping());
    EXPECT_EQ(0, StoredMode());
}

TEST_F(Clipping, ANullPointOutputIsRefused) {
    Store(3, 5.5, 6.5);
    int mode = 9;
    EXPECT_EQ(E_INVALIDARG, clipping->GetClipping(nullptr, mode));
    // The mode is set to 0 even when the call is refused, although a clipping is stored.
    EXPECT_EQ(0, mode);
}
