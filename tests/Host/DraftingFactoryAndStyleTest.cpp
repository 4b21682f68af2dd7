// The stand-in's generic drafting factory (its startup, container, view and hook rule), its drafting styles and
// style toolbox, and the session switches of dimension creation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrDftStyleToolbox.h"
#include "KyrDrwGenericFactory.h"
#include "KyrNewDimActivation.h"
#include "KyrSpecContainer.h"
#include "KyrSysSettingRepository.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
class NamedFactory : public KyrDrwGenericFactory {
public:
    NamedFactory(KyrBaseUnknown* target, const char* type, const char* catalogue)
        : KyrDrwGenericFactory(target), _type(type), _catalogue(catalogue) {}
    void GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) override {
        type = KyrString(_type.c_str());
        client = KyrString("");
        catalogue = KyrString(_catalogue.c_str());
    }

private:
    std::string _type, _catalogue;
};

class DraftingFactoryAndStyle : public VelmoraTest {
protected:
    int Features() const { return KyrSpecContainer::FromComponent(drawing.container.get())->FeatureCount(); }
    int InView() const {
        KyrListValKyrBaseUnknown_var components;
        drawing.view->ListComponents(nullptr, components);
        return components.Size();
    }
    TestDrawing drawing;
};

TEST_F(DraftingFactoryAndStyle, ANewFeatureIsMadeInTheTargetsContainerAndOnlyAggregateShowsItInTheView) {
    struct Case {
        const char* startup;
        std::vector<std::string> hooks;
    };
    const Case cases[] = {
        {"DrwDimension", {"CreateNewFeatInstance", "ManageModelEvents"}},
        {"DfDrwText", {"CreateNewFeatInstance", "ManageModelEvents", "ApplyStyle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startup);
        NamedFactory factory(drawing.view.get(), c.startup, "DraftCatalog.feat");
        const int features = Features();
        const int shown = InView();
        KyrISpecObject_var made = factory.CreateNewFeatInstance();
        ASSERT_TRUE(made);
        EXPECT_STREQ(c.startup, made->GetType().CastToCharPtr());
        EXPECT_EQ(features + 1, Features());
        EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(made->GetFeatContainer()).get(), drawing.container.get()));
        EXPECT_EQ(shown, InView());
        EXPECT_EQ(c.hooks, factory.GetHookRecord());

        EXPECT_EQ(S_OK, factory.Aggregate(made.get()));
        EXPECT_EQ(shown + 1, InView());
        EXPECT_EQ("SetInContext", factory.GetHookRecord().back());
    }
}

TEST_F(DraftingFactoryAndStyle, AnUnknownOrEmptyStartupOrCatalogueMakesNothing) {
    const std::pair<const char*, const char*> cases[] = {{"", "DraftCatalog.feat"},
                                                         {"DrwDimension", ""},
                                                         {"DrwDimension", "Other.feat"},
                                                         {"NoSuchStartup", "DraftCatalog.feat"}};
    for (const auto& [startup, catalogue] : cases) {
        SCOPED_TRACE(std::string(startup) + "/" + catalogue);
        NamedFactory factory(drawing.view.get(), startup, catalogue);
        const int features = Features();
        EXPECT_FALSE(factory.CreateNewFeatInstance());
        EXPECT_EQ(features, Features());
        EXPECT_EQ(std::vector<std::string>{"CreateNewFeatInstance"}, factory.GetHookRecord());
    }
    // Without a target there is no container to make anything in.
    NamedFactory lost(nullptr, "DrwDimension", "DraftCatalog.feat");
    EXPECT_FALSE(lost.CreateNewFeatInstance());
    EXPECT_EQ(E_INVALIDARG, lost.Aggregate(nullptr));
}

TEST_F(DraftingFactoryAndStyle, StylesReadTypedParametersByDottedName) {
    KyrDftStyle* style = KyrDftStyleToolbox::GetStyle("AngleDimension");
    ASSERT_TRUE(style);
    EXPECT_EQ(style, KyrDftStyleToolbox::GetStyle("AngleDimension"));
    EXPECT_NE(style, KyrDftStyleToolbox::GetStyle("RadiusDimension"));
    style->SetText("Value.Position", "Inside");
    style->SetReal("Value.Angle", 12.5);
    style->SetInteger("ValueDisplayFormat.MainValue.DisplayedFactorNumber", 2);

    KyrUnicodeString text("kept");
    double real = -1.0;
    int integer = -1;
    EXPECT_EQ(S_OK, style->GetStringParameter("Value.Position", 1, text));
    EXPECT_STREQ("Inside", text.ConvertToChar());
    EXPECT_EQ(S_OK, style->GetRealParameter("Value.Angle", 1, real));
    EXPECT_DOUBLE_EQ(12.5, real);
    EXPECT_EQ(S_OK, style->GetIntegerParameter("ValueDisplayFormat.MainValue.DisplayedFactorNumber", 1, integer));
    EXPECT_EQ(2, integer);
    // Another kind, another index, an unknown or a null name: E_FAIL, the output kept.
    EXPECT_EQ(E_FAIL, style->GetRealParameter("Value.Position", 1, real));
    EXPECT_EQ(E_FAIL, style->GetStringParameter("Value.Position", 2, text));
    EXPECT_EQ(E_FAIL, style->GetIntegerParameter("Value.Unknown", 1, integer));
    EXPECT_EQ(E_FAIL, style->GetIntegerParameter(nullptr, 1, integer));
    EXPECT_DOUBLE_EQ(12.5, real);
    EXPECT_STREQ("Inside", text.ConvertToChar());
    EXPECT_EQ(2, integer);
    style->SetReal("Value.Position", 3.0);
    EXPECT_EQ(E_FAIL, style->GetStringParameter("Value.Position", 1, text));
    EXPECT_EQ(S_OK, style->GetRealParameter("Value.Position", 1, real));
    EXPECT_DOUBLE_EQ(3.0, real);
}

TEST_F(DraftingFactoryAndStyle, TheToolboxRefusesWhatTakesNoStyleAndRecordsNothingThen) {
    KyrISpecObject_var text = drawing.Instanciate("DfDrwText");
    EXPECT_EQ(E_INVALIDARG,
              KyrDftStyleToolbox::ApplyStyle(nullptr, KyrUnicodeString("AngleDimension"), KyrUnicodeString(),
                                             DftStyleApplyMode(0), DftStyleApplyContext(0), KyrUnicodeString()));
    EXPECT_EQ(E_NOINTERFACE,
              KyrDftStyleToolbox::ApplyStyle(text.get(), KyrUnicodeString("Text"), KyrUnicodeString(),
                                             DftStyleApplyMode(0), DftStyleApplyContext(0), KyrUnicodeString()));
    EXPECT_TRUE(KyrDftStyleToolbox::Applications().empty());
}

TEST_F(DraftingFactoryAndStyle, DimensionCreationSwitchesAreSetPerSession) {
    EXPECT_FALSE(KyrNewDimActivation::IsNewDimActivated());
    KyrNewDimActivation::SetNewDimActivated(true);
    EXPECT_TRUE(KyrNewDimActivation::IsNewDimActivated());
    EXPECT_FALSE(KyrNewDimActivation::NoLgcContCreation());

    KyrSysSettingRepository* options = KyrSysSettingRepository::GetRepository("DraftingOptions");
    ASSERT_TRUE(options);
    for (const char* key : {"KyrDrwAssocDimOnApproximate", "DimForce2D"}) {
        SCOPED_TRACE(key);
        int value = 7;
        EXPECT_TRUE(options->ReadSetting(key, &value) < 1);
        EXPECT_EQ(7, value);
        ASSERT_EQ(1, options->WriteSetting(key, 1));
        EXPECT_EQ(1, options->ReadSetting(key, &value));
        EXPECT_EQ(1, value);
    }
}

TEST_F(DraftingFactoryAndStyle, SwitchesStartOffInANewSession) {
    EXPECT_FALSE(KyrNewDimActivation::IsNewDimActivated());
    int value = 7;
    EXPECT_TRUE(KyrSysSettingRepository::GetRepository("DraftingOptions")->ReadSetting("DimForce2D", &value) < 1);
}
}  // namespace
