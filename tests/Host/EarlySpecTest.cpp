/*
 * Exercises early objects through KyrIEarlySpec: named blocks, one of which can be current,
 * numbered slots for each value type, links, components, and the emulator or extension tied to the
 * object's type. The table cases each receive an EarlyContext from one parameterised test, which
 * builds a new document, container and early object every time, so a case may leave blocks behind.
 * The tests after the table cover creation itself: emulator registration, refused arguments and
 * library extensions. Slot calls work on the current block, so most cases create or select a block
 * first.
 */
#include <functional>

#include "KyrIEarlySpec.h"
#include "KyrLibraryLoader.h"
#include "KyrOsmEarlyEmulator.h"
#include "KyrOsmSUHandler.h"
#include "KyrRegistration.h"
#include "KyrSpecDocument.h"
#include "KyrSpecKinds.h"
#include "VelmoraTest.h"

// The early-object decisions every later user relies on, one case each, on an early object of a type no emulator
// serves (so it starts without blocks) in a plain feature container.
namespace {
// Both pointers are borrowed from the Decision test, whose locals outlive the check. A case must
// not release them or keep them after it returns.
struct EarlyContext {
    KyrIEarlySpec* early;
    KyrBaseUnknown* container;
};

// A feature of the container, for links and components.
KyrISpecObject_var MakeFeature(KyrBaseUnknown* container, const char* name) {
    // The status is checked with EXPECT because ASSERT returns without a value and does not
    // compile in a function that returns a feature. After a failure the caller gets whatever
    // Instanciate left in the variable.
    KyrOsmSUHandler handler("DrwStandard", "EarlySpecTest", "DraftCatalog.feat");
    KyrISpecObject_var feature;
    EXPECT_EQ(S_OK, handler.Instanciate(feature, container, name));
    return feature;
}

struct EarlyCase {
    const char* name;
    std::function<void(const EarlyContext&)> check;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const EarlyCase& earlyCase, std::ostream* out) {
    *out << earlyCase.name;
}

const EarlyCase kEarlyCases[] = {
    {"CreateBlockMakesTheNewBlockCurrent",
     [](const EarlyContext& c) {
         EXPECT_EQ(S_OK, c.early->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0));
         // The value comes first, then the slot: 7 goes into integer slot 1 of DimInst.
         EXPECT_EQ(S_OK, c.early->SetInt(7, 1));
         EXPECT_EQ(S_OK, c.early->CreateBlock("BasicEasy", "DimStyle", 1024, 1, 0));
         // The new block is current: the first block's slot is not seen here.
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindInteger, 1));
         EXPECT_EQ(S_OK, c.early->SetInt(9, 1));
         // DimInst still has its own slot 1, so the 9 written while DimStyle was current did not
         // replace the 7.
         EXPECT_EQ(S_OK, c.early->SelectBlock("DimInst"));
         EXPECT_EQ(7, c.early->GetInt(1));
     }},
    {"SelectingAMissingBlockLeavesNoBlockCurrent",
     [](const EarlyContext& c) {
         c.early->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0);
         c.early->SetInt(7, 1);
         c.early->SetString("text", 2);
         // A failed selection does not fall back to DimInst. With no current block the reads below
         // give 0 and an empty string, although DimInst holds 7 and "text".
         EXPECT_TRUE(FAILED(c.early->SelectBlock("DimCumul")));
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindInteger, 1));
         EXPECT_EQ(0, c.early->GetInt(1));
         EXPECT_STREQ("", c.early->GetString(2).ConvertToChar());
         // Had DimInst stayed current, this 99 would replace the 7 that is read again at the end
         // of the case.
         EXPECT_TRUE(FAILED(c.early->SetInt(99, 1)));
         EXPECT_TRUE(FAILED(c.early->SetDouble(1.5, 1)));
         EXPECT_TRUE(FAILED(c.early->Unvaluate(KyrSpecKindInteger, 1)));
         EXPECT_FALSE(c.early->HasBlock("DimCumul"));
         // Nothing was written anywhere.
         EXPECT_EQ(S_OK, c.early->SelectBlock("DimInst"));
         EXPECT_EQ(7, c.early->GetInt(1));
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindDouble, 1));
     }},
    {"NoBlockIsCurrentAtFirst",
     [](const EarlyContext& c) {
         // Slot 1 is a valid number but there is no block to write to, which gives E_FAIL. A bad
         // slot number gives E_INVALIDARG, as the next case shows.
         EXPECT_EQ(E_FAIL, c.early->SetInt(1, 1));
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindInteger, 1));
     }},
    {"SlotsAreSparseAndUnbounded",
     [](const EarlyContext& c) {
         c.early->CreateBlock("BasicEasy", "LeftGapList", 1024, 1, 0);
         // Writing slot 1000 does not fill the slots before it: 999 stays unvaluated.
         EXPECT_EQ(S_OK, c.early->SetInt(5, 1000));
         EXPECT_EQ(S_OK, c.early->SetDouble(2.5, 32));
         EXPECT_EQ(5, c.early->GetInt(1000));
         EXPECT_DOUBLE_EQ(2.5, c.early->GetDouble(32));
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindInteger, 999));
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindDouble, 1));
         // Each value type has its own slots.
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindDouble, 1000));
         // Slots count from 1, so 0 and negative numbers are bad arguments.
         EXPECT_EQ(E_INVALIDARG, c.early->SetInt(1, 0));
         EXPECT_EQ(E_INVALIDARG, c.early->SetInt(1, -3));
     }},
    {"UnvaluedSlotsReadEmpty",
     [](const EarlyContext& c) {
         c.early->CreateBlock("BasicEasy", "DimLine", 1024, 1, 0);
         // A block is current but its slot 3 was never written, so each getter gives the empty
         // value of its type. A caller that must tell this from a stored zero has to ask
         // IsValuated.
         EXPECT_EQ(0, c.early->GetInt(3));
         EXPECT_DOUBLE_EQ(0.0, c.early->GetDouble(3));
         EXPECT_STREQ("", c.early->GetString(3).ConvertToChar());
         EXPECT_EQ(0, c.early->GetOctet(3));
         EXPECT_EQ(nullptr, c.early->GetLink(3));
         EXPECT_EQ(nullptr, c.early->GetComponent(3));
         // A read does not valuate.
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindInteger, 3));
     }},
    {"IsValuatedTellsAWrittenSlotFromAnUnwrittenOne",
     [](const EarlyContext& c) {
         c.early->CreateBlock("BasicEasy", "DimLine", 1024, 1, 0);
         // Component slots are not in this list because a null component clears its slot instead
         // of valuating it, as a later case shows.
         const int kinds[] = {KyrSpecKindInteger, KyrSpecKindDouble, KyrSpecKindString, KyrSpecKindEarlyOctet};
         for (int kind : kinds) EXPECT_FALSE(c.early->IsValuated(kind, 4)) << kind;
         // Each of these writes stores what an unwritten slot would read as anyway, so the value
         // alone cannot tell the two states apart.
         c.early->SetInt(0, 4);
         c.early->SetDouble(0.0, 4);
         c.early->SetString("", 4);
         c.early->SetOctet(0, 4);
         // A zero is a value too.
         for (int kind : kinds) EXPECT_TRUE(c.early->IsValuated(kind, 4)) << kind;
         // IsValuated answers a plain false for an unknown kind, while Unvaluate refuses the same
         // kind with E_INVALIDARG.
         EXPECT_FALSE(c.early->IsValuated(3, 4));  // not a slot kind
     }},
    {"UnvaluateClearsOneSlot",
     [](const EarlyContext& c) {
         c.early->CreateBlock("BasicEasy", "DimLine", 1024, 1, 0);
         c.early->SetInt(11, 1);
         c.early->SetInt(12, 2);
         // Clearing slot 1 does not move slot 2 down: its 12 stays under number 2. Unsetting one
         // entry of an attribute list does move the later ones.
         EXPECT_EQ(S_OK, c.early->Unvaluate(KyrSpecKindInteger, 1));
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindInteger, 1));
         EXPECT_EQ(0, c.early->GetInt(1));
         EXPECT_EQ(12, c.early->GetInt(2));
         // Slot 2 is still valuated, so the refusal comes from the kind alone.
         EXPECT_EQ(E_INVALIDARG, c.early->Unvaluate(3, 2));
     }},
    {"OctetsKeepTheirLowEightBits",
     [](const EarlyContext& c) {
         c.early->CreateBlock("BasicEasy", "DimLine", 1024, 1, 0);
         // Too large a value is cut, not refused. 300 is 256 + 44 and reads 44; -1 has all its
         // bits set and reads 255, so octets come back unsigned.
         const int written[] = {300, 255, -1, 0};
         const int read[] = {44, 255, 255, 0};
         for (int i = 0; i < 4; ++i) {
             EXPECT_EQ(S_OK, c.early->SetOctet(written[i], 3));
             EXPECT_EQ(read[i], c.early->GetOctet(3)) << written[i];
         }
     }},
    {"CreatingAnExistingBlockAgainChangesNothing",
     [](const EarlyContext& c) {
         c.early->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0);
         c.early->SetInt(3, 1);
         // DimStyle becomes current in between, so the 3 read below shows that the repeated
         // CreateBlock selected DimInst again.
         c.early->CreateBlock("BasicEasy", "DimStyle", 1024, 1, 0);
         // S_FALSE counts as success for SUCCEEDED and FAILED. A caller that must know whether the
         // block is new has to compare with S_OK.
         EXPECT_EQ(S_FALSE, c.early->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0));
         // The existing block is current again, with its values.
         EXPECT_EQ(3, c.early->GetInt(1));
         KyrListValKyrString names;
         EXPECT_EQ(2, c.early->ListBlocks(names));
     }},
    {"BlockCountIsRecordedButSelectionIsByName",
     [](const EarlyContext& c) {
         // The fourth argument is the count, here 2. It does not make two blocks to choose from,
         // since SelectBlock takes a name and nothing else.
         EXPECT_EQ(S_OK, c.early->CreateBlock("BasicEasy", "DimMath", 1024, 2, 0));
         EXPECT_EQ(2, c.early->GetBlockCount("DimMath"));
         c.early->SetDouble(12.5, 1);
         c.early->CreateBlock("BasicEasy", "DimLine", 1024, 1, 0);
         EXPECT_EQ(S_OK, c.early->SelectBlock("DimMath"));
         EXPECT_DOUBLE_EQ(12.5, c.early->GetDouble(1));
         EXPECT_EQ(0, c.early->GetBlockCount("Funnel"));
     }},
    {"BlocksComeFromAKnownEarlyCatalogue",
     [](const EarlyContext& c) {
         // An unknown catalogue gives E_FAIL; a null name or a count of 0 gives E_INVALIDARG. None
         // of the four calls leaves a block behind.
         EXPECT_EQ(E_FAIL, c.early->CreateBlock("NoSuchCatalogue", "DimInst", 1024, 1, 0));
         EXPECT_EQ(E_INVALIDARG, c.early->CreateBlock(nullptr, "DimInst", 1024, 1, 0));
         EXPECT_EQ(E_INVALIDARG, c.early->CreateBlock("BasicEasy", nullptr, 1024, 1, 0));
         EXPECT_EQ(E_INVALIDARG, c.early->CreateBlock("BasicEasy", "DimInst", 1024, 0, 0));
         EXPECT_FALSE(c.early->HasBlock("DimInst"));
         EXPECT_EQ(E_INVALIDARG, c.early->SelectBlock(nullptr));
         // Any block name of a known catalogue is accepted.
         EXPECT_EQ(S_OK, c.early->CreateBlock("BasicEasy", "AnyBlockName", 1024, 1, 0));
     }},
    {"AComponentSlotMakesTheHolderTheFather",
     [](const EarlyContext& c) {
         // ASSERT returns from the lambda only. That still ends the case, because the Decision
         // test does nothing after the check.
         KyrIEarlySpec_var lines = KyrCreateEarlySpec("EarlySpecTestLines", "Lines", c.container);
         ASSERT_TRUE(lines != nullptr);
         c.early->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0);
         EXPECT_EQ(S_OK, c.early->SetComponent(KyrBaseUnknown_var(lines.get()), 1, 0, 0));
         KyrISpecObject_var linesFeature(lines.get());
         // GetFather hands the caller a reference. KyrAdopt takes it over without adding another,
         // so it is given back when the variable goes.
         KyrISpecObject_var father = KyrAdopt(linesFeature->GetFather());
         // The comparison is by object identity, since pointers to two interfaces of one object
         // can differ in address.
         EXPECT_TRUE(KyrOmxAreCOMEqual(father, c.early));
         KyrBaseUnknown_var owner = KyrAdopt(lines->GetOwner());
         EXPECT_TRUE(KyrOmxAreCOMEqual(owner, c.early));
         KyrBaseUnknown_var read = KyrAdopt(c.early->GetComponent(1));
         EXPECT_TRUE(KyrOmxAreCOMEqual(read, lines));
         // Writing null clears the slot and the father.
         EXPECT_EQ(S_OK, c.early->SetComponent(nullptr, 1, 0, 0));
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindComponent, 1));
         EXPECT_EQ(nullptr, KyrAdopt(linesFeature->GetFather()).get());
     }},
    {"AComponentWithAnotherFatherOrItsOwnHolderIsRefused",
     [](const EarlyContext& c) {
         KyrIEarlySpec_var other = KyrCreateEarlySpec("EarlySpecTestOther", "Other", c.container);
         KyrIEarlySpec_var child = KyrCreateEarlySpec("EarlySpecTestLines", "Lines", c.container);
         other->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0);
         // The child has to have a father before the refusal below means anything, hence ASSERT.
         ASSERT_EQ(S_OK, other->SetComponent(KyrBaseUnknown_var(child.get()), 1, 0, 0));
         c.early->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0);
         // An existing father is not replaced: the write fails and the slot stays unvaluated.
         EXPECT_EQ(E_FAIL, c.early->SetComponent(KyrBaseUnknown_var(child.get()), 1, 0, 0));
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindComponent, 1));
         EXPECT_EQ(E_INVALIDARG, c.early->SetComponent(KyrBaseUnknown_var(c.early), 2, 0, 0));
         // A father cannot become a component of its own component.
         child->CreateBlock("BasicEasy", "DimLine", 1024, 1, 0);
         // other already holds child, so this would make the loop other, child, other in the chain
         // of fathers.
         EXPECT_EQ(E_INVALIDARG, child->SetComponent(KyrBaseUnknown_var(other.get()), 1, 0, 0));
     }},
    {"ALinkReadsNullOnceItsTargetIsRemoved",
     [](const EarlyContext& c) {
         KyrISpecObject_var target = MakeFeature(c.container, "Target");
         c.early->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0);
         EXPECT_EQ(S_OK, c.early->SetLink(target, 1, 0, 0));
         KyrBaseUnknown_var read = KyrAdopt(c.early->GetLink(1));
         EXPECT_TRUE(KyrOmxAreCOMEqual(read, target));
         // A link does not make a father.
         EXPECT_EQ(nullptr, KyrAdopt(target->GetFather()).get());
         read = nullptr;
         // The target variable keeps the object alive here, so the link has to react to the
         // removal itself and not to the object being freed.
         target->remove();
         EXPECT_EQ(nullptr, c.early->GetLink(1));
         // The slot turns unvaluated although nothing was written to it since SetLink.
         EXPECT_FALSE(c.early->IsValuated(KyrSpecKindLink, 1));
     }},
};
}  // namespace

// WithParamInterface adds the parameter to a fixture that already has a base. TestWithParam would
// bring in a second testing::Test.
class EarlySpecCaseTest : public VelmoraTest, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(EarlySpecCaseTest, Decision) {
    // The container is used below through a raw pointer, so the document is held until the test
    // ends.
    auto document = KyrSpecDocument::New("EarlyDocument");
    KyrSpecContainer* container = document->CreateContainer("KyrTestCont", "Features");
    KyrIEarlySpec_var early =
        KyrCreateEarlySpec("EarlySpecTestType", "Early.1", static_cast<KyrIContainer*>(container));
    ASSERT_TRUE(early != nullptr);
    GetParam().check({early.get(), static_cast<KyrIContainer*>(container)});
}

// The row names become the ends of the test names. They have to be unique and made of letters,
// digits or underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(EarlySpec, EarlySpecCaseTest, ::testing::ValuesIn(kEarlyCases),
                         [](const ::testing::TestParamInfo<EarlyCase>& info) { return std::string(info.param.name); });

// An emulator like the library's: creates its initial blocks, and counts the host's other calls.
class TestEmulator : public KyrOsmEarlyEmulator {
  public:
    // Called during creation with the new object, from which it asks the early interface itself.
    // ListBlocks later gives the blocks in the order they are created here.
    void InitBlocks(KyrBaseUnknown* newObject) override {
        ++inits;
        KyrIEarlySpec_var early(newObject);
        if (!early) return;
        early->CreateBlock("BasicEasy", "DimLine", 1024, 1, 0);
        early->CreateBlock("BasicEasy", "ExtensionLine", 1024, 1, 0);
        early->CreateBlock("BasicEasy", "DimMath", 1024, 2, 0);
    }
    void OnRemove(KyrBaseUnknown*) override { ++removals; }
    void BeforeUpdate(KyrBaseUnknown*) override { ++updates; }
    int inits = 0, removals = 0, updates = 0;
};

class EarlySpecTest : public VelmoraTest {
  protected:
    // GoogleTest calls the most derived SetUp only, so the base one has to be called from here,
    // before the document is made.
    void SetUp() override {
        VelmoraTest::SetUp();
        document = KyrSpecDocument::New("EarlyDocument");
        container = static_cast<KyrIContainer*>(document->CreateContainer("KyrTestCont", "Features"));
    }
    KyrSmartPtr<KyrSpecDocument> document;
    // Borrowed from document, which has to live as long as this pointer is used.
    KyrBaseUnknown* container = nullptr;
};

TEST_F(EarlySpecTest, CreationRunsTheEmulatorRegisteredForTheType) {
    TestEmulator emulator;
    // Register answers 1 for a new type and again when the same emulator repeats it. A second
    // emulator for a taken type, or a null type, gets 0, and the first one stays in place.
    ASSERT_EQ(1, emulator.Register("EarlySpecTestEmulated"));
    EXPECT_EQ(1, emulator.Register("EarlySpecTestEmulated"));
    TestEmulator second;
    EXPECT_EQ(0, second.Register("EarlySpecTestEmulated"));
    EXPECT_EQ(0, second.Register(nullptr));

    KyrIEarlySpec_var early = KyrCreateEarlySpec("EarlySpecTestEmulated", "Lines", container);
    ASSERT_TRUE(early != nullptr);
    EXPECT_EQ(1, emulator.inits);
    EXPECT_EQ(0, second.inits);
    KyrListValKyrString names;
    // The list counts from 1, so three names are at 1 to 3. ASSERT stops the test before a shorter
    // list is read past its end.
    ASSERT_EQ(3, early->ListBlocks(names));
    EXPECT_STREQ("DimLine", names[1]);
    EXPECT_STREQ("ExtensionLine", names[2]);
    EXPECT_STREQ("DimMath", names[3]);
    EXPECT_FALSE(early->HasBlock("Funnel"));
    // Created without a father, in the container, with its type as late type.
    KyrISpecObject_var feature(early.get());
    EXPECT_EQ(nullptr, KyrAdopt(feature->GetFather()).get());
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(feature->GetFeatContainer()), container));
    EXPECT_STREQ("EarlySpecTestEmulated", early->GetImpl()->GetLateType());
    EXPECT_STREQ("Lines", feature->GetName().ConvertToChar());

    // Update and remove are called on the feature, yet both reach the emulator registered for its
    // type, once each.
    feature->Update();
    EXPECT_EQ(1, emulator.updates);
    feature->remove();
    EXPECT_EQ(1, emulator.removals);
}

// The inner scope destroys the emulator, after which Find gives null and creation no longer calls
// it. An object of that type can still be made, but starts without blocks.
TEST_F(EarlySpecTest, AnEmulatorLeavesTheRegistryWithItsDestruction) {
    {
        TestEmulator emulator;
        ASSERT_EQ(1, emulator.Register("EarlySpecTestShortLived"));
        EXPECT_EQ(&emulator, KyrOsmEarlyEmulator::Find("EarlySpecTestShortLived"));
    }
    EXPECT_EQ(nullptr, KyrOsmEarlyEmulator::Find("EarlySpecTestShortLived"));
    KyrIEarlySpec_var early = KyrCreateEarlySpec("EarlySpecTestShortLived", "Plain", container);
    KyrListValKyrString names;
    EXPECT_EQ(0, early->ListBlocks(names));
}

TEST_F(EarlySpecTest, CreationNeedsATypeAndAFeatureContainer) {
    EXPECT_TRUE(KyrCreateEarlySpec(nullptr, "Early", container) == nullptr);
    EXPECT_TRUE(KyrCreateEarlySpec("EarlySpecTestType", "Early", nullptr) == nullptr);
    // A live object that is no container shows that the argument is tested for its type and not
    // only for null.
    KyrBaseUnknown_var notAContainer = KyrAdopt(new KyrBaseUnknown());
    EXPECT_TRUE(KyrCreateEarlySpec("EarlySpecTestType", "Early", notAContainer) == nullptr);
}

// A library extension of an early object's late type answers on it.
namespace {
const KyrIID IID_EarlyITestExtension = {0x2b3c4d5e, 0x0002, 0x0001, {1, 2, 3, 4, 5, 6, 7, 8}};
}
class EarlyITestExtension : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual int FirstInteger() = 0;
};
KyrImplementInterface(EarlyITestExtension, IID_EarlyITestExtension);

class EarlyETestExtension : public EarlyITestExtension {
    KyrDeclareClass;

  public:
    // Reads the early object it extends.
    int FirstInteger() override {
        KyrIEarlySpec_var early(GetImpl());
        if (!early || FAILED(early->SelectBlock("DimInst"))) return -1;
        return early->GetInt(1);
    }
};
KyrImplementClass(EarlyETestExtension, DataExtension, KyrBaseUnknown, EarlySpecTestExtended);

namespace {
// The arrays are static because their address is handed to the loader. The 1 in the module row is
// the number of entries and has to grow with them.
const KyrRegModule* EarlyTestModules(size_t* count) {
    static const KyrRegEntry entries[] = {
        KyrTIEEntry(EarlyITestExtension, EarlyETestExtension, "EarlySpecTestExtended"),
    };
    static const KyrRegModule modules[] = {{"EarlyTestModule", entries, 1}};
    *count = 1;
    return modules;
}
}  // namespace

TEST_F(EarlySpecTest, ExtensionsOfTheLateTypeAnswerOnTheEarlyObject) {
    // The library is loaded before the extension is asked for, because its entries are what tie
    // the extension to the late type.
    KyrLibraryLoader::LoadLinked("EarlyTestLibrary", &EarlyTestModules);
    KyrIEarlySpec_var early = KyrCreateEarlySpec("EarlySpecTestExtended", "Extended", container);
    early->CreateBlock("BasicEasy", "DimInst", 1024, 1, 0);
    early->SetInt(41, 1);
    // Building a smart pointer of another interface asks the object for that interface and gives
    // null when it has none.
    KyrSmartPtr<EarlyITestExtension> extension(early.get());
    ASSERT_TRUE(extension != nullptr);
    EXPECT_EQ(41, extension->FirstInteger());
    // This object differs in its late type only, which is enough for it not to get the extension.
    KyrIEarlySpec_var plain = KyrCreateEarlySpec("EarlySpecTestType", "Plain", container);
    EXPECT_TRUE(KyrSmartPtr<EarlyITestExtension>(plain.get()) == nullptr);
}
