// The status colours of a drawing container: the repositories, how they are read from the container's
// settings, kept, dropped on a watched change, and what a container that goes leaves behind.
#include <memory>

#include "CCPTestDoubles.h"
#include "KyrAnnStatusColorRepository.h"
#include "KyrEDrwContStatusColorRepositories.h"
#include "KyrIAnnStatusProperties.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSysSettingRepository.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Follows status colours from the DraftingOptions settings into the repositories a drawing
// container builds on request, and out again through a lookup by status names. The first fixture
// fills a repository by hand to fix the rules for entries and their order. The second writes
// settings, asks the container's extension for its repositories, then changes settings or the
// container's state to see repositories replaced and annotations told. The two source names tell
// which of the two classes reported a failed check.
const char* const kRepository = "Velmora\\KyrAnnDftInfra.m\\src\\KyrAnnStatusColorRepository";
const char* const kRepositories = "Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwContStatusColorRepositories";

// Annotations count the refreshes they are asked for.
class CountingStatus : public KyrIAnnStatusProperties {
public:
    // The count is the only trace of a refresh; tests compare it before and after a change.
    HRESULT NotifyStatusColorChanged() override {
        ++notified;
        return S_OK;
    }
    HRESULT GetStatusColor(int& r, int& g, int& b) override {
        r = g = b = 0;
        return E_FAIL;
    }
    int notified = 0;
};

struct Rgb {
    unsigned r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
// Lets a failed comparison print the three components as numbers.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The colour a repository gives for the names, with its status.
std::pair<HRESULT, Rgb> Lookup(KyrIAnnStatusColorRepository* repository, const KyrListValKyrString& names) {
    // The starting 7s are no expected answer, so a miss that is compared with (0, 0, 0) also
    // proves that GetColor writes zeros when it finds nothing.
    Rgb c{7, 7, 7};
    HRESULT hr = repository->GetColor(names, c.r, c.g, c.b);
    return {hr, c};
}

KyrSysSettingRepository* Options() {
    return KyrSysSettingRepository::GetRepository("DraftingOptions");
}
// Makes two separate writes: "DimFake" sets the switch "DimFake" and then the array
// "DimFakeColor". A listening container is therefore notified twice by one call. The array length
// follows the vector, which allows colours with too few values.
void WriteColor(const char* status, int on, std::vector<int> rgb) {
    Options()->WriteSetting(status, on);
    Options()->WriteSetting((std::string(status) + "Color").c_str(), rgb.data(), static_cast<int>(rgb.size()));
}
}  // namespace

class StatusColorRepository : public VelmoraTest {
protected:
    KyrIAnnStatusColorRepository_var repository =
        KyrAdopt<KyrIAnnStatusColorRepository>(new KyrAnnStatusColorRepository);
};

TEST_F(StatusColorRepository, AddColorTakesComponentsUpTo255AndANonEmptyName) {
    struct Case {
        const char* name;
        unsigned rgb[3];
        HRESULT answer;
    };
    // The limit is tried on each component: 255 passes and 256 fails. 0xFFFFFFFF is what -1
    // becomes as an unsigned value, and the same upper limit refuses it.
    const Case cases[] = {{"DimFake", {255, 255, 255}, S_OK},     {"DimFake", {0, 0, 0}, S_OK},
                          {"DimTrue", {256, 0, 0}, E_UNEXPECTED}, {"DimTrue", {0, 256, 0}, E_UNEXPECTED},
                          {"DimTrue", {0, 0, 256}, E_UNEXPECTED}, {"DimTrue", {0, 0, 0xFFFFFFFFu}, E_UNEXPECTED},
                          {"", {1, 2, 3}, E_UNEXPECTED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.rgb[0]) + "," + std::to_string(c.rgb[1]) + "," +
                     std::to_string(c.rgb[2]));
        // Each case expects exactly its own report or none, so those of the case before must go.
        ClearChecks();
        EXPECT_EQ(c.answer, repository->AddColor(c.name, c.rgb));
        EXPECT_EQ((c.answer == S_OK ? std::vector<CheckReport>{}
                                    : std::vector<CheckReport>{{"BOOL IS FALSE", "", kRepository}}),
                  Checks());
    }
    // The refused entries are not there; the same name may stand twice and the first wins.
    EXPECT_EQ(S_FALSE, Lookup(repository, {"DimTrue", ""}).first);
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_OK, {255, 255, 255}}), Lookup(repository, {"DimFake"}));
}

TEST_F(StatusColorRepository, TheEntryOrderWinsOverTheOrderOfTheNamesAsked) {
    const unsigned notUpToDate[3] = {1, 2, 3}, driving[3] = {4, 5, 6};
    repository->AddColor("DimNotUpToDate", notUpToDate);
    repository->AddColor("DimDriving", driving);
    // DimDriving is asked first, but DimNotUpToDate was entered first, so its (1, 2, 3) is the
    // answer.
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_OK, {1, 2, 3}}), Lookup(repository, {"DimDriving", "DimNotUpToDate"}));
    // DimFake has no entry and is passed over, which leaves (4, 5, 6) from DimDriving.
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_OK, {4, 5, 6}}), Lookup(repository, {"DimFake", "DimDriving"}));
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_FALSE, {0, 0, 0}}), Lookup(repository, {}));
    repository->RemoveAllColors();
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_FALSE, {0, 0, 0}}), Lookup(repository, {"DimDriving"}));
}

class StatusColorRepositories : public VelmoraTest {
protected:
    void SetUp() override {
        // Attached to the type before the text is made, since Notified reads the counter of this
        // one text.
        ccp::Attach<KyrIAnnStatusProperties, CountingStatus>("DfDrwText");
        text = drawing.Instanciate("DfDrwText", "Text.1");
    }
    // Asks the container anew at each call. The kept repositories belong to its extension, so they
    // do not depend on how long a handle returned here lives.
    KyrIAnnStatusColorRepositories_var Repositories() { return KyrIAnnStatusColorRepositories_var(drawing.container); }
    KyrEDrwContStatusColorRepositories* Extension() {
        // The callback id is read through the concrete class. The handle used here is gone on
        // return, so the pointer relies on the container keeping its extension.
        return dynamic_cast<KyrEDrwContStatusColorRepositories*>(Repositories().get());
    }
    int Notified() { return ccp::Double<KyrIAnnStatusProperties, CountingStatus>(text)->notified; }
    KyrIAnnStatusColorRepository_var Dimensions() {
        KyrIAnnStatusColorRepository_var repository;
        // A fatal assertion needs a function returning void, so a failure here is recorded and the
        // test goes on with the handle as it is.
        EXPECT_EQ(S_OK, Repositories()->GetDimensionStatusColors(repository));
        return repository;
    }
    void Notify(const char* keys) {
        // Sends the notification without writing a setting, so the list of keys can hold unknown
        // names or parts of names.
        auto notification = KyrAdopt(new KyrSettingNotif("DraftingOptions", keys));
        KyrDispatchCallbacks(Options(), KyrSettingRepository::Repository_Modified(), notification.get());
    }

    // Declared before the text so that the text's handle, destroyed first, goes while the drawing
    // still exists.
    TestDrawing drawing;
    KyrISpecObject_var text;
};

TEST_F(StatusColorRepositories, EachRepositoryTakesItsStatusesThatAreOnInTheTableOrder) {
    // Needed first: without design mode, every repository comes back empty whatever the colours
    // say.
    Options()->WriteSetting("DimDesignMode", 1);
    WriteColor("DimFake", 1, {10, 20, 30});
    // A switch of 5 counts as on just as 1 does, while the 0 of DimTrue below keeps its colour
    // out.
    WriteColor("DimNotUpToDate", 5, {1, 1, 1});
    WriteColor("DimTrue", 0, {40, 50, 60});
    WriteColor("DrwWeldNotUpToDate", 1, {2, 2, 2});
    // Belongs to the broken repository alone; the cases below find it there and miss it among the
    // dimension colours.
    WriteColor("DimBroken", 1, {3, 3, 3});
    WriteColor("IsolatedCallout", 1, {4, 4, 4});
    // The other callout statuses come first in the table: they would win over the isolated callout.
    struct Case {
        // A pointer to the getter lets one loop go through the dimension, weld, broken and callout
        // repositories.
        HRESULT (KyrIAnnStatusColorRepositories::*get)(KyrIAnnStatusColorRepository_var&);
        KyrListValKyrString names;
        std::pair<HRESULT, Rgb> answer;
    };
    const Case cases[] = {
        {&KyrIAnnStatusColorRepositories::GetDimensionStatusColors, {"DimFake", "DimNotUpToDate"}, {S_OK, {1, 1, 1}}},
        {&KyrIAnnStatusColorRepositories::GetDimensionStatusColors, {"DimFake"}, {S_OK, {10, 20, 30}}},
        {&KyrIAnnStatusColorRepositories::GetDimensionStatusColors, {"DimTrue"}, {S_FALSE, {0, 0, 0}}},
        {&KyrIAnnStatusColorRepositories::GetDimensionStatusColors, {"DimBroken"}, {S_FALSE, {0, 0, 0}}},
        {&KyrIAnnStatusColorRepositories::GetWeldStatusColors, {"DrwWeldNotUpToDate"}, {S_OK, {2, 2, 2}}},
        {&KyrIAnnStatusColorRepositories::GetBrokenStatusColors, {"DimBroken"}, {S_OK, {3, 3, 3}}},
        {&KyrIAnnStatusColorRepositories::GetCalloutStatusColors, {"IsolatedCallout"}, {S_OK, {4, 4, 4}}},
    };
    // In the first case DimFake was both written and asked first, yet (1, 1, 1) of DimNotUpToDate
    // is expected. Neither the order of writing nor that of asking decides, but the order in the
    // table.
    for (const Case& c : cases) {
        KyrIAnnStatusColorRepository_var repository;
        ASSERT_EQ(S_OK, (Repositories().get()->*c.get)(repository));
        ASSERT_TRUE(repository);
        // The list counts from 1, so this is the first name asked.
        EXPECT_EQ(c.answer, Lookup(repository, c.names)) << c.names[1].CastToCharPtr();
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(StatusColorRepositories, OutsideDesignModeEveryRepositoryIsEmpty) {
    WriteColor("DimFake", 1, {10, 20, 30});
    WriteColor("DimBroken", 1, {3, 3, 3});
    // 0 writes the key as off and -1 removes it. Both give empty repositories, but only the
    // missing key is reported.
    for (int mode : {0, -1}) {
        SCOPED_TRACE(mode);
        ClearChecks();
        // A new drawing for each round starts with no kept repository; one kept from the round
        // before would be answered without reading the changed setting.
        auto made = std::make_unique<TestDrawing>("Other");
        KyrIAnnStatusColorRepositories_var repositories(made->container);
        if (mode == 0)
            Options()->WriteSetting("DimDesignMode", 0);
        else
            Options()->RemoveSetting("DimDesignMode");
        KyrIAnnStatusColorRepository_var dims, breaks;
        // Being outside design mode is no failure: the request succeeds and hands over a
        // repository without entries.
        EXPECT_EQ(S_OK, repositories->GetDimensionStatusColors(dims));
        EXPECT_EQ(S_OK, repositories->GetBrokenStatusColors(breaks));
        EXPECT_EQ(S_FALSE, Lookup(dims, {"DimFake"}).first);
        EXPECT_EQ(S_FALSE, Lookup(breaks, {"DimBroken"}).first);
        // A missing design-mode key is reported once per repository built.
        const CheckReport unread{"BOOL IS FALSE", "Unable to read a setting key", kRepositories};
        EXPECT_EQ((mode == 0 ? std::vector<CheckReport>{} : std::vector<CheckReport>{unread, unread}), Checks());
    }
}

TEST_F(StatusColorRepositories, BadColourSettingsGiveNoEntryWithOneReport) {
    Options()->WriteSetting("DimDesignMode", 1);
    WriteColor("DimFake", 1, {10, 20});           // two values
    WriteColor("DimTrue", 1, {300, 0, 0});        // out of range: refused by the repository
    Options()->WriteSetting("DimDriving", "on");  // another type reads as off
    Options()->WriteSetting("DimDrivingColor", 1);
    KyrIAnnStatusColorRepository_var dims = Dimensions();
    EXPECT_EQ(S_FALSE, Lookup(dims, {"DimFake", "DimTrue", "DimDriving"}).first);
    // Three faulty statuses give two reports. The colour with two values is reported by the
    // reader, and the 300 by AddColor, in that order. DimDriving reads as off, so its colour of
    // the wrong type causes no report.
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kRepositories}, {"BOOL IS FALSE", "", kRepository}}),
              Checks());
}

TEST_F(StatusColorRepositories, ASecondRequestAnswersTheKeptRepositoryWithoutReadingTheSettings) {
    Options()->WriteSetting("DimDesignMode", 1);
    WriteColor("DimFake", 1, {10, 20, 30});
    KyrIAnnStatusColorRepository_var first = Dimensions();
    // With the settings out of reach, the second request can find its colours only in what the
    // first one kept.
    KyrSysSettingRepository::SetAvailable("DraftingOptions", 0);
    KyrIAnnStatusColorRepository_var second = Dimensions();
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(S_OK, Lookup(second, {"DimFake"}).first);
    // The switch is static and not part of the fixture, so the test puts it back itself.
    KyrSysSettingRepository::SetAvailable("DraftingOptions", 1);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(StatusColorRepositories, AWatchedKeyOrAnEmptyListRefreshesAndTellsTheAnnotations) {
    Options()->WriteSetting("DimDesignMode", 1);
    struct Case {
        const char* keys;
        bool refreshes;
    };
    // Keys are separated by tabs and compared whole: "DimFakeCol" is merely the beginning of a
    // watched key and refreshes nothing. "DimBroken" belongs to another repository but still
    // replaces the dimension one, so a watched key is not limited to its own group.
    const Case cases[] = {{"SomethingElse\tDimFakeColor", true},
                          {"SomethingElse\tOther", false},
                          {"", true},
                          {"DimDesignMode", true},
                          {"DimBroken", true},
                          {"DimFakeCol", false},
                          {"\t", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Holding the old repository through the change keeps its address in use, so a new one
        // cannot appear there and the pointer comparison below is reliable.
        KyrIAnnStatusColorRepository_var before = Dimensions();
        int notified = Notified();
        Notify(c.keys);
        EXPECT_EQ(notified + (c.refreshes ? 1 : 0), Notified());
        KyrIAnnStatusColorRepository_var after = Dimensions();
        EXPECT_EQ(c.refreshes, before.get() != after.get());
    }
    // A real write of a watched key does the same.
    int notified = Notified();
    WriteColor("DimFake", 1, {1, 2, 3});
    // Two, because WriteColor writes the switch and the colour, and each write is a notification
    // of its own.
    EXPECT_EQ(notified + 2, Notified());
    EXPECT_EQ((std::pair<HRESULT, Rgb>{S_OK, {1, 2, 3}}), Lookup(Dimensions(), {"DimFake"}));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(StatusColorRepositories, LeavingState0StopsListeningAndDropsTheRepositoriesEnteringItListensAgain) {
    Options()->WriteSetting("DimDesignMode", 1);
    KyrIAnnStatusColorRepository_var before = Dimensions();
    // An id of 0 stands for not listening, so it must differ from 0 before leaving the state can
    // mean anything.
    ASSERT_NE(0, Extension()->GetCallbackId());
    drawing.container->ChangeComponentState(0, 1, nullptr);
    EXPECT_EQ(0, Extension()->GetCallbackId());
    int notified = Notified();
    WriteColor("DimFake", 1, {1, 2, 3});
    // The write did happen, but in state 1 nothing passes it on to the text.
    EXPECT_EQ(notified, Notified());
    drawing.container->ChangeComponentState(1, 0, nullptr);
    EXPECT_NE(0, Extension()->GetCallbackId());
    WriteColor("DimFake", 1, {1, 2, 4});
    // Both writes count again, even though the switch already held 1: a write notifies without a
    // change of value.
    EXPECT_EQ(notified + 2, Notified());
    // The first repository is still held by this test, so different addresses prove that the
    // container built another.
    EXPECT_NE(before.get(), Dimensions().get());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(StatusColorRepositories, AContainerThatGoesWhileListeningLeavesNoCallback) {
    Options()->WriteSetting("DimDesignMode", 1);
    // Declared outside the block so that the registration can still be asked for after the
    // container is gone.
    KyrCallback id = 0;
    {
        // A layout container that only this block holds.
        auto container = KyrAdopt<KyrBaseUnknown>(new KyrSpecContainer("KyrTlvCont", "Layout"));
        // This handle, the repository and the container are all released at the end of the block.
        // No state change is made first, so the callback has to go with the container itself.
        KyrIAnnStatusColorRepositories_var repositories(container.get());
        ASSERT_TRUE(repositories);
        KyrIAnnStatusColorRepository_var dims;
        ASSERT_EQ(S_OK, repositories->GetDimensionStatusColors(dims));
        id = dynamic_cast<KyrEDrwContStatusColorRepositories*>(repositories.get())->GetCallbackId();
        ASSERT_NE(0, id);
        // Proves that the id was registered while the container lived; otherwise the check after
        // the block would hold for any unknown id.
        ASSERT_TRUE(KyrSysIsCallbackRegistered(id));
    }
    EXPECT_FALSE(KyrSysIsCallbackRegistered(id));
    // A later write reaches nothing that is gone.
    WriteColor("DimFake", 1, {1, 2, 3});
    // A callback left behind would run during the write above, on an extension that no longer
    // exists.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(StatusColorRepositories, TheExtensionServesTheThreeDrawingContainers) {
    KyrMetaClass* meta = KyrMetaClass::Find("KyrEDrwContStatusColorRepositories");
    ASSERT_NE(nullptr, meta);
    EXPECT_EQ(2, meta->GetClassType());
    // Compares the whole list, so adding, removing or reordering an extended type fails here.
    EXPECT_EQ((std::vector<std::string>{"KyrDrwCont", "KyrDrwMirrorCont", "KyrTlvCont"}), meta->GetExtendedTypes());
    KyrMetaClass* repository = KyrMetaClass::Find("KyrAnnStatusColorRepository");
    ASSERT_NE(nullptr, repository);
    EXPECT_EQ(1, repository->GetClassType());
    KyrSmartPtr<KyrSpecDocument> layout = KyrSpecDocument::New("Layout", "KyrDrawing");
    for (const char* type : {"KyrDrwMirrorCont", "KyrTlvCont"})
        EXPECT_TRUE(KyrIAnnStatusColorRepositories_var(layout->CreateContainer(type, type))) << type;
    // This container type is not in the list above, so the query must leave the handle empty.
    EXPECT_FALSE(KyrIAnnStatusColorRepositories_var(layout->CreateContainer("LgcAnndCont", "Lgc")));
}
