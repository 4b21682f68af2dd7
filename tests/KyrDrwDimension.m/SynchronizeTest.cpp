// Synchronisation brings an early object in line with its reference, block by block.
#include "SynchronizeFixture.h"

// The reference alone has the "Funnel" block, so its arrival in the target shows that a missing
// block is created and then filled.
TEST_F(SynchronizeTest, MissingBlocksAreCreatedWithTheReferenceValues) {
    KyrIEarlySpec* ref = reference.linesEarly;
    ASSERT_TRUE(SUCCEEDED(ref->CreateBlock("BasicEasy", "Funnel", 1024, 1, 0)));
    Select(ref, "Funnel");
    // The value comes first and the slot second: SetInt(2, 1) puts 2 into slot 1, which is read
    // back below as GetInt(1) == 2. Swapping the two arguments still compiles.
    ref->SetInt(2, 1);
    ref->SetInt(1, 2);
    ref->SetDouble(30.0, 1);
    ref->SetDouble(4.0, 2);
    ref->SetDouble(1.5, 3);

    EXPECT_EQ(S_OK, Synchronize(target.linesEarly));
    KyrIEarlySpec* lines = target.linesEarly;
    ASSERT_TRUE(lines->HasBlock("Funnel"));
    // A count of 1 shows that the block was created once and not repeated during the walk.
    EXPECT_EQ(1, lines->GetBlockCount("Funnel"));
    Select(lines, "Funnel");
    EXPECT_EQ(2, lines->GetInt(1));
    EXPECT_EQ(1, lines->GetInt(2));
    EXPECT_EQ(30.0, lines->GetDouble(1));
    EXPECT_EQ(4.0, lines->GetDouble(2));
    EXPECT_EQ(1.5, lines->GetDouble(3));
    // Blocks the reference lacks are not created.
    EXPECT_FALSE(lines->HasBlock("FShortLine"));
    EXPECT_FALSE(lines->HasBlock("LeftGapList"));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(SynchronizeTest, DualBlocksAndEveryStringOfAValueComponentAreCopied) {
    KyrIEarlySpec* ref = reference.valueEarly;
    // Only the two dual blocks are created; "DimValCompMain" is selected below without that,
    // because a new dimension already has it.
    for (const char* block : {"DimValCompDual", "DimTolDual"})
        ASSERT_TRUE(SUCCEEDED(ref->CreateBlock("BasicEasy", block, 1024, 1, 0)));
    for (const char* block : {"DimValCompMain", "DimValCompDual"}) {
        Select(ref, block);
        // Each string names its block and slot, such as "DimValCompDual 3", so a shifted slot or a
        // mix-up of main and dual shows in the comparison.
        for (int slot = 1; slot <= 9; ++slot)
            ref->SetString((std::string(block) + " " + std::to_string(slot)).c_str(), slot);
    }
    Select(ref, "DimTolDual");
    // Doubles and strings are numbered separately: -0.05 and "H7" both sit in slot 1 of their own
    // kind and are both read back.
    ref->SetDouble(-0.05, 1);
    ref->SetString("H7", 1);

    EXPECT_EQ(S_OK, Synchronize(target.valueEarly));
    KyrIEarlySpec* value = target.valueEarly;
    ASSERT_TRUE(value->HasBlock("DimValCompDual"));
    ASSERT_TRUE(value->HasBlock("DimTolDual"));
    for (const char* block : {"DimValCompMain", "DimValCompDual"}) {
        Select(value, block);
        for (int slot = 1; slot <= 9; ++slot)
            EXPECT_EQ(KyrUnicodeString((std::string(block) + " " + std::to_string(slot)).c_str()),
                      value->GetString(slot))
                << block << " string " << slot;
    }
    Select(value, "DimTolDual");
    EXPECT_EQ(-0.05, value->GetDouble(1));
    EXPECT_EQ(KyrUnicodeString("H7"), value->GetString(1));
    EXPECT_FALSE(value->HasBlock("DimValChfFmt"));
}

// A block is copied by the table's counts: undescribed slots come along, and a reference slot without a value
// is copied as the host reads it.
TEST_F(SynchronizeTest, SlotsAreCopiedByTheTableCounts) {
    KyrIEarlySpec* ref = reference.linesEarly;
    Select(ref, "ExtensionLine");
    // The integer slots 1 to 4 get 11 to 14 and the double slots 1 to 10 get 1.5 to 10.5, so each
    // slot has its own value and a shift by one would show.
    for (int slot = 1; slot <= 4; ++slot) ref->SetInt(10 + slot, slot);
    for (int slot = 1; slot <= 10; ++slot) ref->SetDouble(slot + 0.5, slot);
    // Slot 11 lies beyond the ten doubles that are copied. It is filled so that its absence from
    // the target below proves where the copy stops.
    ref->SetDouble(99.0, 11);
    Select(reference.valueEarly, "DimValStyle");
    reference.valueEarly->SetDouble(15.0, 1);
    reference.valueEarly->SetDouble(2.5, 2);
    Select(target.valueEarly, "DimValStyle");
    // The target starts with 3 in octet slot 12, which the reference leaves unset. After the copy
    // it reads 0: an unset reference slot overwrites the target's value and does not preserve it.
    target.valueEarly->SetOctet(3, 12);

    EXPECT_EQ(S_OK, Synchronize(target.linesEarly));
    EXPECT_EQ(S_OK, Synchronize(target.valueEarly));
    KyrIEarlySpec* lines = target.linesEarly;
    // Synchronize walks through several blocks, so the tests select their block again afterwards
    // and do not rely on the earlier selection.
    Select(lines, "ExtensionLine");
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(10 + slot, lines->GetInt(slot)) << slot;
    for (int slot = 1; slot <= 10; ++slot) EXPECT_EQ(slot + 0.5, lines->GetDouble(slot)) << slot;
    EXPECT_FALSE(lines->IsValuated(7, 11));
    Select(target.valueEarly, "DimValStyle");
    EXPECT_EQ(15.0, target.valueEarly->GetDouble(1));
    EXPECT_EQ(2.5, target.valueEarly->GetDouble(2));
    // BlankingMode had no value in the reference: the target takes what the host reads there.
    EXPECT_TRUE(target.valueEarly->IsValuated(10, 12));
    EXPECT_EQ(0, target.valueEarly->GetOctet(12));
}

// Synchronize is called on the dimension object alone. Values set in the reference's lines and
// value objects must still arrive, while the target's link and its "DimCumul" block must survive.
TEST_F(SynchronizeTest, DimensionEarlySynchronisesItsSubObjectsAndKeepsItsOwnLinksAndCumulation) {
    // Two separate objects are linked, one from each side, so that the identity check below can
    // tell a kept link from a copied one.
    KyrISpecObject_var ownConstraint = DimensionBuilder::NewBareDimension();
    KyrISpecObject_var referenceConstraint = DimensionBuilder::NewBareDimension();
    Select(target.dimensionEarly, "DimInst");
    ASSERT_TRUE(SUCCEEDED(target.dimensionEarly->SetLink(ownConstraint, 1, 0, 0)));
    ASSERT_TRUE(SUCCEEDED(target.dimensionEarly->CreateBlock("BasicEasy", "DimCumul", 1024, 1, 0)));
    target.dimensionEarly->SetInt(4, 1);

    Select(reference.dimensionEarly, "DimInst");
    reference.dimensionEarly->SetInt(7, 1);
    reference.dimensionEarly->SetDouble(0.5, 2);
    reference.dimensionEarly->SetOctet(3, 2);
    ASSERT_TRUE(SUCCEEDED(reference.dimensionEarly->SetLink(referenceConstraint, 1, 0, 0)));
    Select(reference.linesEarly, "DimMath");
    // Set on a sub-object of the reference: 42.0 can reach the target only if the dimension's
    // synchroniser also runs the one of its lines.
    reference.linesEarly->SetDouble(42.0, 13);
    Select(reference.valueEarly, "DimValInst");
    reference.valueEarly->SetString("fake", 1);

    EXPECT_EQ(S_OK, Synchronize(target.dimensionEarly));
    KyrIEarlySpec* dim = target.dimensionEarly;
    Select(dim, "DimInst");
    EXPECT_EQ(7, dim->GetInt(1));
    EXPECT_EQ(0.5, dim->GetDouble(2));
    EXPECT_EQ(3, dim->GetOctet(2));
    KyrBaseUnknown_var link = KyrAdopt(dim->GetLink(1));
    EXPECT_TRUE(KyrOmxAreCOMEqual(link.get(), ownConstraint.get()));
    // The component slots still hold the target's own lines and value, now synchronised from their references.
    KyrBaseUnknown_var lines = KyrAdopt(dim->GetComponent(1));
    // The component must still be the target's own lines object. Copying the slot would have made
    // the target share the reference's lines.
    EXPECT_TRUE(KyrOmxAreCOMEqual(lines.get(), target.linesEarly.get()));
    Select(target.linesEarly, "DimMath");
    EXPECT_EQ(42.0, target.linesEarly->GetDouble(13));
    Select(target.valueEarly, "DimValInst");
    EXPECT_EQ(KyrUnicodeString("fake"), target.valueEarly->GetString(1));
    // The reference has no "DimCumul": the target's stays as it was.
    ASSERT_TRUE(dim->HasBlock("DimCumul"));
    Select(dim, "DimCumul");
    EXPECT_EQ(4, dim->GetInt(1));
    // A slot that was not set still has no value, a further sign that the block was not rewritten.
    EXPECT_FALSE(dim->IsValuated(10, 1));
    EXPECT_TRUE(Checks().empty());
}

// Having no reference is not an error: the answer is S_OK, without a check report, and both the
// value set and the slot left unset stay as they were.
TEST_F(SynchronizeTest, EarlyObjectWithoutReferenceIsLeftAlone) {
    TestDimension alone = DimensionBuilder::NewDimension();
    Select(alone.linesEarly, "DimLine");
    alone.linesEarly->SetInt(5, 1);
    EXPECT_EQ(S_OK, Synchronize(alone.linesEarly));
    Select(alone.linesEarly, "DimLine");
    EXPECT_EQ(5, alone.linesEarly->GetInt(1));
    EXPECT_FALSE(alone.linesEarly->IsValuated(28, 2));
    EXPECT_TRUE(Checks().empty());
}

// A bare dimension serves as a reference of the wrong kind. Unlike a missing reference, it gives
// E_UNEXPECTED and exactly one report, and the value 5 set beforehand stays.
TEST_F(SynchronizeTest, ReferenceThatIsNoEarlyObjectIsReported) {
    TestDimension other = DimensionBuilder::NewDimension();
    DimensionBuilder::SetReference(other.linesEarly, DimensionBuilder::NewBareDimension());
    Select(other.linesEarly, "DimLine");
    other.linesEarly->SetInt(5, 1);
    EXPECT_EQ(E_UNEXPECTED, Synchronize(other.linesEarly));
    const std::vector<CheckReport> checks = Checks();
    ASSERT_EQ(1u, checks.size());
    EXPECT_EQ(KYR_CHECK_ON_POINTER, checks[0].kind);
    EXPECT_EQ("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimEarlySynchronizeAdapter", checks[0].source);
    Select(other.linesEarly, "DimLine");
    EXPECT_EQ(5, other.linesEarly->GetInt(1));
}

// Checks the link from both ends: the metaclass names the type it extends, and asking that type
// for the interface yields the class of that name. The names must match to the letter; the one for
// the value lacks the E of the other two.
TEST_F(SynchronizeTest, EachEarlyTypeHasItsSynchroniser) {
    struct Case {
        const char* className;
        const char* lateType;
        KyrIEarlySpec* early;
    };
    const Case cases[] = {
        {"KyrEDrwDimensionEarlySynchronize", "KyrDrwDimensionEarly", target.dimensionEarly},
        {"KyrEDrwDimLinesEarlySynchronize", "KyrDrwDimLinesEarly", target.linesEarly},
        {"KyrDrwDimValueEarlySynchronize", "KyrDrwDimValueEarly", target.valueEarly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        KyrMetaClass* meta = KyrMetaClass::Find(c.className);
        ASSERT_NE(nullptr, meta);
        EXPECT_EQ(4, meta->GetClassType());
        EXPECT_STREQ(c.lateType, meta->GetLateType());
        KyrISpecSynchronize_var synchronize(c.early);
        ASSERT_TRUE(synchronize != nullptr);
        EXPECT_STREQ(c.className, synchronize->ClassName());
        EXPECT_EQ(S_OK, synchronize->PrepareSynchronize());
    }
}

// The walk takes and gives back every reference it uses, the sub-objects' included.
TEST_F(SynchronizeTest, SynchronisationLeavesReferenceCountsBalanced) {
    // Takes six counts in a fixed order: dimension, lines and value of the target, then of the
    // reference. It works through raw pointers, because copying a TestDimension or a smart pointer
    // would raise the counts being measured.
    auto counts = [&] {
        std::vector<ULONG> all;
        for (const TestDimension* dimension : {&target, &reference})
            for (KyrIEarlySpec* early :
                 {dimension->dimensionEarly.get(), dimension->linesEarly.get(), dimension->valueEarly.get()})
                all.push_back(early->GetRefCount());
        return all;
    };
    const std::vector<ULONG> before = counts();
    // Repeating the call makes a leak grow: one reference lost per round would show as a
    // difference of 3. The dimension object is enough, as its walk includes the lines and the
    // value.
    for (int round = 0; round < 3; ++round) EXPECT_EQ(S_OK, Synchronize(target.dimensionEarly));
    EXPECT_EQ(before, counts());
}
