// The annotation settings of containers and the view legacy services that create dimensions through the
// dimension factories.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "KyrAnnSettingsProviderAdapter.h"
#include "KyrDimensionDefinition.h"
#include "KyrDrwDimFactory.h"
#include "KyrIAnnSettingsProvider.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The source tells which factory refused a call. Reports are compared whole, so these texts must
// match the reported ones exactly.
const char* const kFactory = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactory";
const char* const kLegacyFactory = "Velmora\\KyrDftDimension.m\\src\\KyrDrwDimFactoryLegacy";
// A definition without elements is refused when it is read.
const CheckReport kNoElements{"BOOL IS FALSE", "Dim elements retrieval failure",
                              "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox"};

using Color = std::array<int, 3>;

// The fifth colour is the one read by index through the adapter; the other four have named getters
// on the provider interface.
struct Colors {
    Color dangling, isolated, driving, fake, fifth;
};

Colors Read(KyrIAnnSettingsProvider* provider) {
    // Zeroed first, so a getter that writes nothing leaves (0, 0, 0), which matches none of the
    // expected start colours.
    Colors colors{};
    provider->GetColorDanglingAnnotation(colors.dangling[0], colors.dangling[1], colors.dangling[2]);
    provider->GetColorIsolatedDimension(colors.isolated[0], colors.isolated[1], colors.isolated[2]);
    provider->GetColorDrivingDimension(colors.driving[0], colors.driving[1], colors.driving[2]);
    provider->GetColorFakeDimension(colors.fake[0], colors.fake[1], colors.fake[2]);
    // A provider that is not this adapter leaves the fifth colour at zero, and ExpectStartColors
    // then fails on it instead of passing over it.
    if (auto* adapter = dynamic_cast<KyrAnnSettingsProviderAdapter*>(provider))
        adapter->GetColor(4, colors.fifth[0], colors.fifth[1], colors.fifth[2]);
    return colors;
}

// The text given as where goes into each failure message, since the same five checks run for
// several containers and moments.
void ExpectStartColors(const Colors& colors, const std::string& where) {
    EXPECT_EQ((Color{255, 0, 128}), colors.dangling) << where;
    EXPECT_EQ((Color{0, 0, 160}), colors.isolated) << where;
    EXPECT_EQ((Color{0, 0, 255}), colors.driving) << where;
    EXPECT_EQ((Color{128, 64, 0}), colors.fake) << where;
    EXPECT_EQ((Color{255, 133, 51}), colors.fifth) << where;
}

class SettingsProvider : public VelmoraTest {
protected:
    TestDrawing drawing;
};

TEST_F(SettingsProvider, DrawingLayoutAndPartContainersStartWithModeOneAndTheFiveColours) {
    auto document = KyrSpecDocument::New("Settings", "KyrPart");
    for (const char* type : {"KyrDrwCont", "KyrTlvCont", "KyrPrtCont"}) {
        // The drawing container comes from the fixture, while the other two are created in the
        // part document. The explicit handle gives both branches of the conditional the same type.
        KyrBaseUnknown_var container =
            std::string(type) == "KyrDrwCont"
                ? drawing.container
                : KyrBaseUnknown_var(static_cast<KyrIContainer*>(document->CreateContainer(type, type)));
        KyrIAnnSettingsProvider_var provider(container.get());
        ASSERT_TRUE(provider) << type;
        // Starts at 0, so the expected 1 can only come from the getter.
        int mode = 0;
        EXPECT_EQ(S_OK, provider->GetAnnAnalysisMode(mode));
        EXPECT_EQ(1, mode) << type;
        ExpectStartColors(Read(provider.get()), type);
    }
}

TEST_F(SettingsProvider, TheModeChangesOnlyThroughItsSetterAndTheRefreshChangesNothing) {
    KyrIAnnSettingsProvider_var provider(drawing.container.get());
    ASSERT_TRUE(provider);
    provider->RefreshSettings();
    int mode = 0;
    provider->GetAnnAnalysisMode(mode);
    EXPECT_EQ(1, mode);
    ExpectStartColors(Read(provider.get()), "after a refresh");

    // With the mode moved off its start value, the next refresh would show itself if it put the
    // mode back to 1.
    EXPECT_EQ(S_OK, provider->SetAnnAnalysisMode(3));
    provider->RefreshSettings();
    provider->GetAnnAnalysisMode(mode);
    EXPECT_EQ(3, mode);
    ExpectStartColors(Read(provider.get()), "after a change of mode");
}

// The definition has no elements, so a creation that gets as far as reading it ends in E_FAIL with
// the kNoElements report. That outcome shows that the arguments before it were accepted, without a
// real dimension having to be built.
class ViewLegacyServices : public VelmoraTest {
protected:
    KyrIDrwViewLegacyServices_var Services() { return KyrIDrwViewLegacyServices_var(drawing.view.get()); }
    TestDrawing drawing;
    KyrDimensionDefinition definition{0};
};

TEST_F(ViewLegacyServices, ViewsDetailsAndLayoutViewsAnswerThem) {
    EXPECT_TRUE(Services());
    for (const char* type : {"DrwDetail", "ViewTlv"}) {
        KyrISpecObject_var view = drawing.MakeFeature(type, type, false);
        EXPECT_TRUE(KyrIDrwViewLegacyServices_var(view.get())) << type;
    }
}

TEST_F(ViewLegacyServices, ANullDefinitionIsUnexpectedOnEveryDefinitionRoad) {
    KyrIDrwViewLegacyServices_var services = Services();
    ASSERT_TRUE(services);
    // A non-null pointer that is never dereferenced. It is there to show that the refused call
    // sets its output to null and does not just leave it as it was.
    KyrIDrwDimDimension* raw = reinterpret_cast<KyrIDrwDimDimension*>(&definition);
    EXPECT_EQ(E_UNEXPECTED, services->CreateDimension(nullptr, &raw));
    EXPECT_EQ(nullptr, raw);
    KyrIDrwDimDimension_var dimension;
    EXPECT_EQ(E_UNEXPECTED, services->CreateDimDimension(nullptr, dimension));
    EXPECT_EQ(E_UNEXPECTED, services->CreateCustomDimension("DrwDimension", "", "DraftCatalog.feat", nullptr,
                                                            dimension));
    EXPECT_FALSE(dimension);
    const CheckReport null{"ON POINTER ", "NULL handler", kFactory};
    // One report for each of the three calls. Comparing the whole list also rules out further
    // reports from deeper down.
    EXPECT_EQ((std::vector<CheckReport>{null, null, null}), Checks());
}

// Each creation reads the definition again: a definition without elements answers E_FAIL with one report of
// its reading each time.
TEST_F(ViewLegacyServices, TwoCreationsAreTwoCreationsOfTwoFactories) {
    KyrIDrwViewLegacyServices_var services = Services();
    ASSERT_TRUE(services);
    KyrIDrwDimDimension* raw = nullptr;
    EXPECT_EQ(E_FAIL, services->CreateDimension(&definition, &raw));
    EXPECT_EQ(nullptr, raw);
    KyrIDrwDimDimension_var dimension;
    EXPECT_EQ(E_FAIL, services->CreateDimDimension(&definition, dimension));
    EXPECT_FALSE(dimension);
    EXPECT_EQ((std::vector<CheckReport>{kNoElements, kNoElements}), Checks());
}

TEST_F(ViewLegacyServices, ACustomCreationTakesStartupTypeClientAndCatalogueInThatOrder) {
    KyrIDrwViewLegacyServices_var services = Services();
    ASSERT_TRUE(services);
    struct Case {
        const char *type, *client, *catalogue;
        HRESULT status;
    };
    // The rows catch swapped arguments. With type and client exchanged, row one would have a type
    // and get as far as the definition, giving E_FAIL; with client and catalogue exchanged, row
    // three would have no catalogue and give E_UNEXPECTED.
    const Case cases[] = {
        {"", "Client", "DraftCatalog.feat", E_UNEXPECTED},
        {"DrwDimension", "Client", "", E_UNEXPECTED},
        // The client id may be empty: the definition is read.
        {"DrwDimension", "", "DraftCatalog.feat", E_FAIL},
    };
    for (const Case& c : cases) {
        // Each row expects exactly one report, so those of the row before must go.
        ClearChecks();
        KyrIDrwDimDimension_var dimension;
        EXPECT_EQ(c.status, services->CreateCustomDimension(c.type, c.client, c.catalogue, &definition, dimension))
            << c.type << "/" << c.client << "/" << c.catalogue;
        EXPECT_FALSE(dimension);
        ASSERT_EQ(1u, Checks().size());
        const CheckReport refused{"BOOL IS FALSE", "", kFactory};
        // The status picks the report: E_FAIL comes from reading the definition, E_UNEXPECTED from
        // the factory refusing its texts before that.
        EXPECT_EQ(c.status == E_FAIL ? kNoElements : refused, Checks()[0]);
    }
}

TEST_F(ViewLegacyServices, TheSelectionRoadWithoutSelectionsAndTheLegacyRoadWithoutRepresentationMakeNothing) {
    KyrIDrwViewLegacyServices_var services = Services();
    ASSERT_TRUE(services);
    KyrListPtrKyrAnnSelection selections;
    // The empty list is what stops this call; it answers a null handle.
    EXPECT_FALSE(services->CreateDrwDimension(KyrDrwDimType(0), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                              KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false));
    // No representation is given here, and unlike the selection road this one reports it, so the
    // single report expected below belongs to this call.
    EXPECT_FALSE(services->CreateDimension(KyrDrwDimType(0), nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0,
                                           nullptr, nullptr));
    const CheckReport legacy{"ON POINTER ", "NULL handler", kLegacyFactory};
    // Without selections the selection road makes nothing, and says nothing of it.
    EXPECT_EQ((std::vector<CheckReport>{legacy}), Checks());
}

// The factory's startup texts: its own until a custom creation with valid texts replaces them for good.
class FactoryTexts : public KyrDrwDimFactory {
public:
    using KyrDrwDimFactory::KyrDrwDimFactory;
    // Returns the texts in the order startup type, client, catalogue, as GetInitSUH fills them.
    std::vector<std::string> Texts() {
        KyrString type, client, catalogue;
        GetInitSUH(type, client, catalogue);
        return {type.str(), client.str(), catalogue.str()};
    }
};

TEST_F(ViewLegacyServices, AFactoryKeepsTheTextsOfAValidCustomCreation) {
    FactoryTexts factory(drawing.view.get());
    EXPECT_EQ((std::vector<std::string>{"DrwDimension", "", "DraftCatalog.feat"}), factory.Texts());
    KyrIDrwDimDimension_var dimension;
    // The type is valid but the catalogue is empty, and none of the three texts is taken over:
    // they are replaced together or not at all.
    factory.CreateCustomDimension("MyDimension", "", "", &definition, dimension);
    EXPECT_EQ((std::vector<std::string>{"DrwDimension", "", "DraftCatalog.feat"}), factory.Texts());
    // The definition still has no elements, so the texts are kept even though no dimension can
    // come of this call. Keeping them depends on the texts being valid, not on the creation
    // succeeding.
    factory.CreateCustomDimension("MyDimension", "Client", "My.feat", &definition, dimension);
    EXPECT_EQ((std::vector<std::string>{"MyDimension", "Client", "My.feat"}), factory.Texts());
    // An ordinary creation does not bring the first texts back. Code that needs them after a
    // custom creation has to use a new factory.
    factory.CreateDimension(&definition, nullptr);
    EXPECT_EQ((std::vector<std::string>{"MyDimension", "Client", "My.feat"}), factory.Texts());
}
}  // namespace
