// Publication of drafting objects into catalogues: which objects may be published, their keywords and link template
// types, and the geometry a 2D symbol publishes.
#include <cmath>
#include <numbers>

#include "AnnotationSetFixture.h"
#include "DimensionBuilder.h"
#include "IDMLine2D.h"
#include "KyrAnn2DSymbolStandIn.h"
#include "KyrAnnLabelStandIn.h"
#include "KyrDifLineStandIn.h"
#include "KyrDifTemplate.h"
#include "KyrDftFurtiveLine.h"
#include "KyrDrwAnnotationFeature.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwTableStandIn.h"
#include "KyrDrwTextTemplateStandIn.h"
#include "KyrGlobalFunctions.h"
#include "KyrIDftCatalogIntegration.h"
#include "KyrIDifLinkTemplateType.h"
#include "KyrITechnoLink.h"
#include "KyrMsgCatalog.h"
#include "KyrPreCondForPLMICatalogIntegration.h"
#include "KyrSpecContainer.h"
#include "PLMICatalogIntegration.h"
#include "TestAnnotations.h"

namespace {
// These four texts are compared whole with the source field of a check report, so they must match
// character for character what each publishing behaviour reports. They also tell the behaviours
// apart when one object asks another.
const char* const kTextSource = "Velmora\\Quillmark.m\\src\\KyrEDrwTextDftCatalogIntegration";
const char* const kTableSource = "Velmora\\Quillmark.m\\src\\KyrEDrwTableDftCatalogIntegration";
const char* const kLabelSource = "Velmora\\Quillmark.m\\src\\KyrEAnn2DSymbolDftCatalogIntegration";
const char* const kTechnoSource = "Velmora\\Quillmark.m\\src\\KyrEAnn2DSymbolTechnoLink";

// Starts the out-string at the preset, so the caller can tell from what comes back whether the
// call replaced the text, emptied it or left it alone. An object that doesn't answer the interface
// fails the expectation and hands the preset back.
KyrUnicodeString TypesOf(KyrBaseUnknown* object, HRESULT expected, const char* preset = "") {
    KyrUnicodeString types(preset);
    KyrIDifLinkTemplateType_var link(object);
    EXPECT_TRUE(link);
    if (link) {
        EXPECT_EQ(expected, link->GetLinkTemplateTypes(types));
    }
    return types;
}
}  // namespace

// Each test gets the drawing of its base fixture plus the host's annotation behaviours, attached
// by type name before any object is made. The records reached through Of are the tests' way in:
// changing a record changes what the object made from that type answers next.
class CataloguePublication : public AnnotationSetTest {
protected:
    void SetUp() override {
        // The two types that may not be published are attached as well. Their refusal then rests
        // on the type alone, not on a missing annotation behaviour, which is a separate case
        // tested on the base fixture.
        for (const char* type : {"DrwText", "DrwTable", "DrwAnnLabel", "AnnCalloutSymbol", "DrwArrow", "DrwAnnSymbol"})
            ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach(type, KyrStandInAnnotation));
        ASSERT_EQ(S_OK, KyrDrwTextTemplateStandIn::Attach());
        ASSERT_EQ(S_OK, KyrAnnLabelStandIn::Attach());
        ASSERT_EQ(S_OK, KyrDrwTableStandIn::Attach());
        ASSERT_EQ(S_OK, KyrAnn2DSymbolStandIn::Attach());
        // Two keys share the display text Parameter, which separates dropping repeated texts from
        // dropping repeated keys. Silent has an empty text, and a key not defined here, such as
        // Unknown, has none to look up.
        KyrGlobalFunctions::DefineType("PrmLink", "Parameter");
        KyrGlobalFunctions::DefineType("AttrLink", "Attribute");
        KyrGlobalFunctions::DefineType("OtherPrmLink", "Parameter");
        KyrGlobalFunctions::DefineType("Silent", "");
    }
    // A host annotation of that type, in the view given (or in none).
    KyrISpecObject_var Annotation(const char* type, KyrIView* in = nullptr) {
        KyrISpecObject_var made =
            KyrDrwAnnotationFeature::Create(type, type, KyrSpecContainer::FromComponent(drawing.container));
        if (in) {
            EXPECT_EQ(S_OK, in->AddComponent(made.get()));
        }
        return made;
    }
    // A template text whose links have these type keys.
    KyrISpecObject_var TemplateText(std::initializer_list<const char*> keys) {
        // Keys keep their order and may repeat. An empty list makes a template without links,
        // which differs from a plain text, whose isTemplate is not set here.
        KyrISpecObject_var text = Annotation("DrwText");
        KyrDrwTextTemplateRecord& record = KyrDrwTextTemplateStandIn::Of(text.get());
        record.isTemplate = 1;
        // S_OK is the status of reading this link's key; the test of failed reads changes it
        // afterwards through the record.
        for (const char* key : keys) record.links.push_back({key, S_OK});
        return text;
    }
};

TEST_F(CataloguePublication, OnlyTextsTablesLabelsAndCalloutsOfATemplateSetArePublishable) {
    // The sheet's main view is a template set once the sheet is a detail sheet; a design sheet's is not.
    SheetOf(drawing.sheet.get())->SetDetailSheet(true);
    KyrISheet_var design = KyrAdopt(drawing.drawing->CreateSheet("Design"));
    KyrIView_var designView = NewView(design.get(), "Design view");
    auto dif = KyrDifTemplate::Create("DIFLabelTemplate", nullptr, KyrSpecContainer::FromComponent(drawing.container));
    struct Place {
        const char* name;
        // The order matters: the two places that count as a template set are numbered last, so the
        // expectation can test for 2 or more.
        int where;  // 0 none, 1 design view, 2 main view of the detail sheet, 3 DIF template
    } const places[] = {{"nowhere", 0}, {"design view", 1}, {"detail sheet's main view", 2}, {"DIF template", 3}};
    struct Type {
        const char* name;
        bool publishable;
    } const types[] = {{"DrwText", true},          {"DrwTable", true},  {"DrwAnnLabel", true},
                       {"AnnCalloutSymbol", true}, {"DrwArrow", false}, {"DrwAnnSymbol", false}};
    // Six types in four places make 24 combinations, of which 8 may be published: four types in
    // each of two places.
    for (const Type& type : types)
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(type.name) + " in " + place.name);
            // For places 0 and 3 the annotation is made in no view; place 3 then puts it into the
            // DIF template.
            KyrISpecObject_var made = Annotation(type.name, place.where == 1   ? designView.get()
                                                            : place.where == 2 ? drawing.view.get()
                                                                               : nullptr);
            if (place.where == 3) {
                // One template serves all the types, so the annotation of the round before is
                // taken out before the next goes in.
                dif->SetAnnotation(nullptr);
                ASSERT_EQ(S_OK, dif->SetAnnotation(made.get()));
            }
            // Both conditions must hold: a DrwTable in the DIF template gives 1, the same table in
            // the design view gives 0, and a DrwArrow gives 0 in all four places.
            EXPECT_EQ(type.publishable && place.where >= 2 ? 1 : 0, KyrPreCondForPLMICatalogIntegration(made.get()));
        }
    // A text of another class, a dimension, and null, even in a template set.
    EXPECT_EQ(0, KyrPreCondForPLMICatalogIntegration(drawing.MakeFeature("DrwText", "Plain text").get()));
    EXPECT_EQ(0, KyrPreCondForPLMICatalogIntegration(DimensionBuilder::NewDimension(drawing, true).feature.get()));
    EXPECT_EQ(0, KyrPreCondForPLMICatalogIntegration(nullptr));
    // A refusal is an ordinary answer here: neither the wrong type, the wrong place nor null
    // leaves a check report.
    EXPECT_TRUE(Checks().empty());
    // The types themselves carry the publishable mark.
    for (const char* type : {"DrwText", "DrwTable", "DrwAnnLabel", "AnnCalloutSymbol"})
        EXPECT_TRUE(PLMICatalogIntegration_var(Annotation(type).get())) << type;
    EXPECT_FALSE(PLMICatalogIntegration_var(Annotation("DrwArrow").get()));
}

// Without the host's annotation behaviour on its type, a text of the publishable class is no drafting annotation.
TEST_F(AnnotationSetTest, APublishableClassThatIsNoDraftingAnnotationIsReported) {
    // This test runs on the base fixture, so the attachments of CataloguePublication were not made
    // and only the class of the text speaks for it. The answer is the same 0 as for other
    // refusals, but this time with a report.
    KyrISpecObject_var text = KyrDrwAnnotationFeature::Create("DrwText", "Text", nullptr);
    EXPECT_EQ(0, KyrPreCondForPLMICatalogIntegration(text.get()));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", "Velmora\\Quillmark.m\\src\\AnnCatalogPreCondition"}}),
              Checks());
}

TEST_F(CataloguePublication, ATextNamesEachLinkTypeOnceByItsDisplayText) {
    // The keyword takes its name from this message, so the test sets the text that it expects back
    // below.
    KyrMsgCatalog::SetMessage("KyrAnnAttributes", "TTKeywordName", "Template types");
    KyrISpecObject_var text = TemplateText({"PrmLink", "AttrLink", "PrmLink", "OtherPrmLink", "Silent", "Unknown"});
    // Traced link by link: PrmLink gives Parameter, AttrLink gives Attribute, the second PrmLink
    // and OtherPrmLink repeat Parameter and are dropped, Silent adds neither text nor separator,
    // and Unknown appears under its own key.
    EXPECT_EQ("Parameter ; Attribute ; Unknown", TypesOf(text.get(), S_OK).str());
    KyrIDftCatalogIntegration_var integration(text.get());
    ASSERT_TRUE(integration);
    KyrListValKyrDftCLGKeyword keywords;
    EXPECT_EQ(S_OK, integration->GetKeywords(keywords));
    ASSERT_EQ(1, keywords.Size());
    // The list counts from 1, so index 1 is its only entry.
    EXPECT_EQ("Template types", keywords[1].name.str());
    EXPECT_EQ("String", keywords[1].type.str());
    EXPECT_EQ("Parameter ; Attribute ; Unknown", keywords[1].value.str());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(CataloguePublication, ATextWithoutTypesHasNoKeyword) {
    KyrISpecObject_var plain = Annotation("DrwText");
    // A text that is no template answers S_FALSE and does not touch the output.
    EXPECT_EQ("kept", TypesOf(plain.get(), S_FALSE, "kept").str());
    KyrISpecObject_var noLinks = TemplateText({});
    EXPECT_EQ("", TypesOf(noLinks.get(), S_FALSE).str());
    for (KyrISpecObject* text : {plain.get(), noLinks.get()}) {
        KyrListValKyrDftCLGKeyword keywords;
        keywords.Append(KyrDftCLGKeyword{});  // emptied first
        // Having no types is no failure for the keywords: the status is S_OK where the types
        // themselves answered S_FALSE.
        EXPECT_EQ(S_OK, KyrIDftCatalogIntegration_var(text)->GetKeywords(keywords));
        EXPECT_EQ(0, keywords.Size());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(CataloguePublication, ATextsFailedReadsLeaveItsTypesUnchanged) {
    KyrISpecObject_var text = TemplateText({"PrmLink", "AttrLink"});
    KyrDrwTextTemplateRecord& record = KyrDrwTextTemplateStandIn::Of(text.get());
    // Each case breaks one step only: the dictionary, the reading of the links, or the reading of
    // one key.
    struct Case {
        const char* name;
        bool dictionaryMissing;
        HRESULT linksStatus, keyStatus;
        const char* kind;
    } const cases[] = {
        {"no type dictionary", true, S_OK, S_OK, "ON POINTER "},
        {"links unreadable", false, E_FAIL, S_OK, "BOOL IS FALSE"},
        {"a link type unreadable", false, S_OK, E_FAIL, "BOOL IS FALSE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearChecks();
        // All three settings are written in every round, so the failure of one case doesn't carry
        // over into the next.
        KyrGlobalFunctions::SetTypeDictionaryMissing(c.dictionaryMissing);
        record.linksStatus = c.linksStatus;
        // The second link fails after a first one that reads well. The preset must still come
        // back, so a partly built list never reaches the caller.
        record.links[1].keyStatus = c.keyStatus;
        EXPECT_EQ("kept", TypesOf(text.get(), E_UNEXPECTED, "kept").str());
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ(c.kind, Checks()[0].kind);
        EXPECT_EQ(kTextSource, Checks()[0].source);
        KyrListValKyrDftCLGKeyword keywords;
        // The keywords hide the failure: S_OK and an empty list, although the types answered
        // E_UNEXPECTED. The reports were examined before this call, and the next round clears
        // them.
        EXPECT_EQ(S_OK, KyrIDftCatalogIntegration_var(text.get())->GetKeywords(keywords));
        EXPECT_EQ(0, keywords.Size());
    }
    // A lookup that fails names the type by its key.
    KyrGlobalFunctions::SetTypeDictionaryMissing(false);
    record.linksStatus = record.links[1].keyStatus = S_OK;
    // Unlike a missing dictionary, a failing lookup is no error: S_OK, no translation, and the
    // keys themselves are joined.
    KyrGlobalFunctions::SetTypeLookupsFail(true);
    EXPECT_EQ("PrmLink ; AttrLink", TypesOf(text.get(), S_OK).str());
}

TEST_F(CataloguePublication, ALabelJoinsTheTypesOfItsMembersInOrder) {
    for (const char* type : {"DrwAnnLabel", "AnnCalloutSymbol"}) {
        SCOPED_TRACE(type);
        KyrISpecObject_var label = Annotation(type);
        KyrAnnLabelRecord& members = KyrAnnLabelStandIn::Of(label.get());
        // The arrow and the template without links add nothing, not even a separator. Parameter
        // appears twice in the result because repeats are dropped within one text, not across the
        // members of a label.
        members.members = {TemplateText({"PrmLink", "AttrLink"}).get(), Annotation("DrwArrow").get(),
                           TemplateText({}).get(), TemplateText({"PrmLink"}).get()};
        EXPECT_EQ("Parameter ; Attribute ; Parameter", TypesOf(label.get(), S_OK).str());
        members.members = {Annotation("DrwArrow").get()};
        // With no types found the label empties the output, so the preset is gone; a plain text
        // asked directly keeps it.
        EXPECT_EQ("", TypesOf(label.get(), S_FALSE, "kept").str());
        // A failure to read the members leaves the output alone again. The next round makes a new
        // label with its own record, so this status needs no reset.
        members.membersStatus = E_FAIL;
        EXPECT_EQ("kept", TypesOf(label.get(), E_UNEXPECTED, "kept").str());
    }
    // One report for each of the two label types, from the failed reading of members; the S_FALSE
    // answers add none.
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kLabelSource}, {"BOOL IS FALSE", "", kLabelSource}}),
              Checks());
}

TEST_F(CataloguePublication, ATableJoinsTheTypesOfTheObjectsItHolds) {
    KyrISpecObject_var table = Annotation("DrwTable");
    KyrDrwTableContents& contents = KyrDrwTableStandIn::Of(table.get());
    contents.held.Append(KyrBaseUnknown_var(Annotation("DrwArrow").get()));
    // Nothing held answers link template types: no types, no keyword.
    EXPECT_EQ("", TypesOf(table.get(), S_FALSE).str());
    KyrListValKyrDftCLGKeyword keywords;
    EXPECT_EQ(S_OK, KyrIDftCatalogIntegration_var(table.get())->GetKeywords(keywords));
    EXPECT_EQ(0, keywords.Size());
    // The arrow stays in the table beside the text, and the result is still Attribute alone,
    // without a leading separator.
    contents.held.Append(KyrBaseUnknown_var(TemplateText({"AttrLink"}).get()));
    EXPECT_EQ("Attribute", TypesOf(table.get(), S_OK).str());
    EXPECT_TRUE(Checks().empty());

    // The held text could not name its types either, but the one report expected for this step
    // carries the table's source.
    KyrGlobalFunctions::SetTypeDictionaryMissing(true);
    EXPECT_EQ("kept", TypesOf(table.get(), E_UNEXPECTED, "kept").str());
    // The dictionary is put back first, so that the next failure has the unreadable contents as
    // its only cause.
    KyrGlobalFunctions::SetTypeDictionaryMissing(false);
    contents.heldStatus = E_FAIL;
    EXPECT_EQ("kept", TypesOf(table.get(), E_UNEXPECTED, "kept").str());
    EXPECT_EQ(
        (std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kTableSource}, {"BOOL IS FALSE", "", kTableSource}}),
        Checks());
}

TEST_F(CataloguePublication, ASymbolPublishesItsTemplateLineUnderNamesBeginningWithPublishedShape) {
    KyrISpecObject_var symbol = Annotation("DrwAnnSymbol", drawing.view.get());
    KyrITechnoLink_var techno(symbol.get());
    ASSERT_TRUE(techno);
    wchar_t* name = nullptr;
    EXPECT_EQ(S_OK, techno->GetPublishedName(name));
    EXPECT_EQ(std::wstring(L"PublishedShape"), name);
    // The name arrives in an array that the caller must free with delete[]; resetting the pointer
    // keeps the second call from being judged by the first one's result.
    delete[] name;
    name = nullptr;
    EXPECT_EQ(S_OK, techno->GetPublishedNameOf(nullptr, name));
    EXPECT_EQ(std::wstring(L"PublishedShape"), name);
    delete[] name;

    KyrAnn2DSymbolStandIn::Of(symbol.get()).templateGeometry =
        KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDifLineStandIn(KyrMathPoint2D(1, 2), KyrMathPoint2D(4, 6))));
    // A suffix after the published name is accepted, and the line made carries the whole name
    // asked for, suffix included.
    for (const wchar_t* accepted : {L"PublishedShape", L"PublishedShape.2"}) {
        void* geometry = nullptr;
        ASSERT_EQ(S_OK, techno->GetPublishedGeometry(accepted, IID_IDMLine2D, &geometry));
        // The pointer comes back as the interface asked for, so it must be cast to that same type
        // before it is adopted; adopting it releases the line at the end of each round.
        KyrSmartPtr<IDMLine2D> line = KyrAdopt(static_cast<IDMLine2D*>(geometry));
        auto* furtive = dynamic_cast<KyrDftFurtiveLine*>(line.get());
        ASSERT_NE(nullptr, furtive);
        EXPECT_EQ(KyrMathPoint2D(1, 2), furtive->GetStart());
        EXPECT_EQ(KyrMathPoint2D(4, 6), furtive->GetEnd());
        EXPECT_EQ(nullptr, furtive->GetOwner());
        std::string expected;
        // Narrowing character by character is enough because both accepted names are plain ASCII.
        for (const wchar_t* c = accepted; *c; ++c) expected += static_cast<char>(*c);
        EXPECT_EQ(expected, furtive->GetName().str());
    }
    EXPECT_TRUE(Checks().empty());
    void* geometry = nullptr;
    // Published is only the beginning of the required name, so it is refused with a report and the
    // out-pointer stays null.
    EXPECT_EQ(E_UNEXPECTED, techno->GetPublishedGeometry(L"Published", IID_IDMLine2D, &geometry));
    EXPECT_EQ(nullptr, geometry);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kTechnoSource}}), Checks());
    ClearChecks();
    // The two failures differ: a template line that answers E_FAIL gives E_UNEXPECTED and a
    // report, while a symbol without template geometry gives a quiet E_FAIL.
    KyrAnn2DSymbolStandIn::Of(symbol.get()).templateGeometry =
        KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDifLineStandIn(KyrMathPoint2D(), KyrMathPoint2D(), E_FAIL)));
    EXPECT_EQ(E_UNEXPECTED, techno->GetPublishedGeometry(L"PublishedShape", IID_IDMLine2D, &geometry));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kTechnoSource}}), Checks());
    ClearChecks();
    KyrAnn2DSymbolStandIn::Of(symbol.get()).templateGeometry = nullptr;
    EXPECT_EQ(E_FAIL, techno->GetPublishedGeometry(L"PublishedShape", IID_IDMLine2D, &geometry));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(CataloguePublication, ASymbolsPointsGoIntoItsViewsCoordinates) {
    const double alpha = 30.0 * std::numbers::pi / 180.0;
    ASSERT_EQ(S_OK, drawing.view->SetAxis(30.0, 20.0, alpha));
    KyrISpecObject_var inView = Annotation("DrwAnnSymbol", drawing.view.get());
    KyrISpecObject_var loose = Annotation("DrwAnnSymbol");
    // The symbol's placement: a quarter turn, then a shift by (5, 7).
    const KyrMathTransformation2D placement = TestTransformation(0, 1, -1, 0, 5, 7);
    KyrAnn2DSymbolStandIn::Of(inView.get()).placement = placement;
    KyrAnn2DSymbolStandIn::Of(loose.get()).placement = placement;
    // (x, y) -> (5 - y, 7 + x), then less the view's origin, then turned back by the angle (single precision).
    const double back = -static_cast<double>(static_cast<float>(alpha));
    // The order counts: placement, then origin, then turn. The point (1, 2) is placed at (3, 8),
    // becomes (-27, -12) relative to the view, and ends near (-29.383, 3.108). Outside any view it
    // stays at (3, 8).
    auto expected = [&](double x, double y, bool viewed) {
        double px = 5.0 - y, py = 7.0 + x;
        if (!viewed) return KyrMathPoint2D(px, py);
        px -= 30.0;
        py -= 20.0;
        return KyrMathPoint2D(px * std::cos(back) - py * std::sin(back), px * std::sin(back) + py * std::cos(back));
    };
    for (bool viewed : {true, false}) {
        SCOPED_TRACE(viewed ? "in a view" : "outside any view");
        // Both points are mapped in place by one call, so the inputs are gone afterwards and the
        // expectation starts from the literal values again.
        KyrMathPoint2D first(1.0, 2.0), second(-3.0, 4.5);
        ASSERT_EQ(S_OK, KyrITechnoLink_var((viewed ? inView : loose).get())->MapPoints(first, second));
        const KyrMathPoint2D e1 = expected(1.0, 2.0, viewed), e2 = expected(-3.0, 4.5, viewed);
        EXPECT_NEAR(e1.GetX(), first.GetX(), 1e-12);
        EXPECT_NEAR(e1.GetY(), first.GetY(), 1e-12);
        EXPECT_NEAR(e2.GetX(), second.GetX(), 1e-12);
        EXPECT_NEAR(e2.GetY(), second.GetY(), 1e-12);
    }
}
