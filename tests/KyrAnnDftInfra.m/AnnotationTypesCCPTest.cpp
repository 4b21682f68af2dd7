// The copy-and-paste extensions of callouts, symbols, view texts, tables and images.
#include <algorithm>
#include <memory>

#include "CCPTestDoubles.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnotationCCPAdapter.h"
#include "KyrIAnnCalloutModel.h"
#include "KyrIAnnFrameContentManager.h"
#include "KyrIAnnSymbolModel.h"
#include "KyrICutAndPastable.h"
#include "KyrDrwTableStandIn.h"
#include "KyrIDrwTableModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Callers pass the bare class name and the path prefix is put in front here. The blank at the end
// of "ON POINTER " belongs to the compared text, so it must stay in every expected report.
CheckReport Report(const char* kind, const char* detail, const char* cls) {
    return {kind, detail, std::string("Velmora\\KyrAnnDftInfra.m\\src\\") + cls};
}

// Answers a null reference with E_FAIL, so the callout tests run without a referenced object.
class CalloutModel : public KyrIAnnCalloutModel {
public:
    HRESULT GetReference(KyrBaseUnknown_var& reference) override {
        reference = nullptr;
        return E_FAIL;
    }
};
// The inner object stays null until a test sets it, which gives the failing symbol case without a
// second double.
class SymbolModel : public KyrIAnnSymbolModel {
public:
    KyrBaseUnknown_var GetInnerObject() override { return inner; }
    KyrBaseUnknown_var inner;
};
class TableModel : public KyrIDrwTableModel {
public:
    // The call is counted before the answer is given, so an unset that is told to fail still shows
    // up in the count.
    HRESULT UnsetLinkToBOM() override {
        ++unsets;
        return answer;
    }
    int unsets = 0;
    HRESULT answer = S_OK;
};
class ContentManager : public KyrIAnnFrameContentManager {
public:
    explicit ContentManager(KyrBaseUnknown* shown) : content(shown) {}
    // Answers its own interface alone and null for any other IID. The cast fixes which base
    // pointer goes into the void*, which a cast from the plain this pointer would leave open.
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIAnnFrameContentManager ? static_cast<KyrIAnnFrameContentManager*>(this) : nullptr;
    }
    // An empty cell answers S_FALSE, which still passes as success in an HRESULT test. A caller
    // has to look at the pointer as well as at the result.
    HRESULT GetContent(KyrBaseUnknown_var& out) override {
        out = content;
        return content ? S_OK : S_FALSE;
    }
    HRESULT SetContent(KyrBaseUnknown* shown) override {
        content = shown;
        return S_OK;
    }
    KyrBaseUnknown_var content;
};

// The isolation double that notes how many model-event connections were made before it ran.
int g_connectionsBeforeIsolation = -1;
class OrderedIsolation : public ccp::Isolation {
public:
    // Counts the "ConnectME" entries of this very object before the base double notes the mode. A
    // count of 0 therefore proves that isolation came before the connection. Counting after the
    // base call would still work, but counting after the update would not.
    HRESULT Isolate(int mode) override {
        const std::vector<KyrBaseUnknown*> connected = KyrAnnModelToolbox::DispatchedFor("ConnectME");
        // The dispatch list is compared with the implementation object, not with the interface
        // pointer, because one object can be reached through several interface pointers.
        g_connectionsBeforeIsolation = static_cast<int>(std::count(connected.begin(), connected.end(), GetImpl()));
        return ccp::Isolation::Isolate(mode);
    }
};
}  // namespace

// Each test pastes a source and its copy, calls the extension under test through Adapter, and then
// reads the doubles attached to the copy. Doubles that a test wants to answer differently are
// changed between Paste and the call.
class AnnotationTypesCCP : public VelmoraTest {
protected:
    void SetUp() override {
        for (const char* type : {"AnnCallout", "DrwAnnSymbol", "AnnViewText", "DrwTable", "AnnRasterImageStream",
                                 "AnnVectorImageStream"}) {
            ccp::Attach<KyrIDrwElement, ccp::PointedElements>(type);
            ccp::Attach<KyrIDrwSubscriber, ccp::Subscriber>(type);
            // OrderedIsolation takes the place of the plain ccp::Isolation for every type, so both
            // the modes and the order can be read in any test.
            ccp::Attach<KyrIAnnIsolate, OrderedIsolation>(type);
        }
        ccp::Attach<KyrIAnnCalloutModel, CalloutModel>("AnnCallout");
        ccp::Attach<KyrIAnnSymbolModel, SymbolModel>("DrwAnnSymbol");
        ccp::Attach<KyrIDrwTableModel, TableModel>("DrwTable");
        KyrDrwTableStandIn::Attach();
        // -1 means that no isolation has run, which keeps it apart from an isolation that ran with
        // 0 connections.
        g_connectionsBeforeIsolation = -1;
    }
    // Gives null when the extension is not built on KyrAnnBasicCCPAdapter. The tests call through
    // the result at once, so the feature must be of a type whose extension is.
    static KyrAnnBasicCCPAdapter* Adapter(KyrBaseUnknown* feature) {
        KyrICutAndPastable_var ccp(feature);
        return dynamic_cast<KyrAnnBasicCCPAdapter*>(ccp.get());
    }
    // -1 stands for a table without the model double, so a missing double cannot pass for a link
    // that was never unset.
    static int Unsets(KyrBaseUnknown* table) {
        auto* model = ccp::Double<KyrIDrwTableModel, TableModel>(table);
        return model ? model->unsets : -1;
    }
    // Counts how often this object was connected, not whether it was, so a second connection by
    // mistake would show as 2.
    static int Connections(KyrBaseUnknown* object) {
        const std::vector<KyrBaseUnknown*> connected = KyrAnnModelToolbox::DispatchedFor("ConnectME");
        return static_cast<int>(std::count(connected.begin(), connected.end(), object->GetImpl()));
    }
    // Returns the modes in call order. Without the double the list is {-1}, so an expected empty
    // list really means that Isolate was not called.
    static std::vector<int> Isolations(KyrBaseUnknown* feature) {
        auto* isolate = ccp::Double<KyrIAnnIsolate, OrderedIsolation>(feature);
        return isolate ? isolate->modes : std::vector<int>{-1};
    }
    // A source in the first drawing and its copy in the second or the first, with the paste table.
    void Paste(const char* lateType, bool otherDocument) {
        // The source lies in the first drawing in both cases; the flag moves just the copy.
        source = drawing.MakeFeature(lateType, "Source");
        copy = (otherDocument ? other : drawing).MakeFeature(lateType, "Copy");
        // The table is not cleared here, so a second Paste in the same test adds its pair to those
        // already associated.
        associations.Associate(source, copy);
    }

    TestDrawing drawing{"Drawing1"};
    TestDrawing other{"Drawing2"};
    KyrISpecObject_var source, copy;
    KyrBaseUnknown_Associations associations;
};

// The copy is new in each round, so its connection count starts from zero although the dispatch
// list goes on growing.
TEST_F(AnnotationTypesCCP, ACalloutIsIsolatedBeforeTheCommonUpdateOnlyWhenPastedIntoAnotherDocument) {
    for (bool otherDocument : {false, true}) {
        SCOPED_TRACE(otherDocument ? "other document" : "same document");
        Paste("AnnCallout", otherDocument);
        EXPECT_EQ(S_OK, Adapter(copy)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
        // In another document Isolate is called once with mode 0. In the same document the list
        // must be empty, and g_connectionsBeforeIsolation has nothing to tell.
        EXPECT_EQ(otherDocument ? std::vector<int>{0} : std::vector<int>{}, Isolations(copy));
        if (otherDocument) {
            EXPECT_EQ(0, g_connectionsBeforeIsolation);
        }
        EXPECT_EQ(1, Connections(copy));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationTypesCCP, ACalloutStopsAfterAFailedIsolationOrWithoutSource) {
    Paste("AnnCallout", true);
    // The failing answer has to be set after Paste, because the double belongs to the copy made
    // there.
    ccp::Double<KyrIAnnIsolate, OrderedIsolation>(copy)->answer = E_FAIL;
    EXPECT_EQ(E_UNEXPECTED, Adapter(copy)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    // No connection shows that the common update was not reached after the failed isolation.
    EXPECT_EQ(0, Connections(copy));
    EXPECT_EQ(std::vector<CheckReport>{Report("BOOL IS FALSE", "", "KyrEAnnCalloutCCP")}, Checks());
    // Without clearing, the report of the failed isolation would be compared again with the one
    // for the missing source.
    ClearChecks();
    KyrBaseUnknown_Associations none;
    // The empty table holds no source for the copy. The update ends with a null handler report
    // instead of the isolation report above.
    EXPECT_EQ(E_UNEXPECTED, Adapter(copy)->DoPostProcessUpdate(none, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    EXPECT_EQ(std::vector<CheckReport>{Report("ON POINTER ", "NULL handler", "KyrEAnnCalloutCCP")}, Checks());
}

TEST_F(AnnotationTypesCCP, ASymbolConnectsItsInnerObjectAfterTheCommonUpdate) {
    Paste("DrwAnnSymbol", false);
    KyrBaseUnknown_var inner = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    ccp::Double<KyrIAnnSymbolModel, SymbolModel>(copy)->inner = inner;
    EXPECT_EQ(S_OK, Adapter(copy)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrTlvDrwCont"), nullptr, 0));
    EXPECT_EQ(1, Connections(copy));
    // The inner object is a separate object, so its connection is counted apart from that of the
    // symbol itself.
    EXPECT_EQ(1, Connections(inner));
    // Isolation in mode 0 is expected here although source and copy lie in the same drawing.
    EXPECT_EQ(std::vector<int>{0}, Isolations(copy));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationTypesCCP, ASymbolWithoutInnerObjectIsReportedWithTheCommonUpdateDone) {
    Paste("DrwAnnSymbol", false);
    EXPECT_EQ(E_UNEXPECTED, Adapter(copy)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    // The result is an error, yet the copy is connected: the inner object is looked at after the
    // common update, whose work is not undone.
    EXPECT_EQ(1, Connections(copy));
    EXPECT_EQ(std::vector<CheckReport>{Report("ON POINTER ", "", "KyrEAnnSymbolCCP")}, Checks());
}

TEST_F(AnnotationTypesCCP, AViewTextIsPastedIntoADrawingOnlyWithItsView) {
    Paste("AnnViewText", true);
    // Two copies of the table are taken so that the view pair goes into one of them and the other
    // keeps the text alone.
    KyrBaseUnknown_Associations alone = associations;
    KyrBaseUnknown_Associations withView = associations;
    withView.Associate(drawing.view, other.view);
    struct Case {
        const char* format;
        KyrBaseUnknown_Associations* table;
        unsigned char answer;
    };
    // The first two formats refuse the text when its view is not in the table, and adding the view
    // turns the answer for KyrPrtCont from 0 to 1. The last two formats accept the text even
    // alone.
    const Case cases[] = {
        {"KyrPrtCont", &alone, 0},    {"KyrDrwTlvCont", &alone, 0}, {"KyrPrtCont", &withView, 1},
        {"KyrTlvDrwCont", &alone, 1}, {"KyrWqsDrwCont", &alone, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.answer, Adapter(copy)->AskMayBePastedHere(*c.table, KyrFormat::Get(c.format), nullptr));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationTypesCCP, AViewTextWithoutFormatSourceOrViewIsRefusedAndReported) {
    Paste("AnnViewText", true);
    // A null format is reported with an empty detail, unlike the missing source and view below,
    // which give "NULL handler".
    EXPECT_EQ(0, Adapter(copy)->AskMayBePastedHere(associations, nullptr, nullptr));
    EXPECT_EQ(std::vector<CheckReport>{Report("ON POINTER ", "", "KyrEAnnViewTextCCP")}, Checks());
    ClearChecks();
    KyrBaseUnknown_Associations none;
    EXPECT_EQ(0, Adapter(copy)->AskMayBePastedHere(none, KyrFormat::Get("KyrPrtCont"), nullptr));
    // The last argument is false here, which makes the source without a view. It is associated
    // with the same copy, so the source itself is found and the refusal comes from the view.
    KyrISpecObject_var loose = drawing.MakeFeature("AnnViewText", "Loose", false);
    KyrBaseUnknown_Associations looseSource;
    looseSource.Associate(loose, copy);
    EXPECT_EQ(0, Adapter(copy)->AskMayBePastedHere(looseSource, KyrFormat::Get("KyrPrtCont"), nullptr));
    const CheckReport nullHandler = Report("ON POINTER ", "NULL handler", "KyrEAnnViewTextCCP");
    // Both refusals above are collected before the check, hence the same report twice.
    EXPECT_EQ((std::vector<CheckReport>{nullHandler, nullHandler}), Checks());
}

TEST_F(AnnotationTypesCCP, APastedTableDropsItsBillOfMaterialLinkAndTheContentsOfOtherDocuments) {
    Paste("DrwTable", true);
    // Local lies in the drawing of the copy and Foreign in that of the source, so the same loop
    // has one content to keep and one to drop.
    KyrISpecObject_var local = other.MakeFeature("DfDrwText", "Local", false);
    KyrISpecObject_var foreign = drawing.MakeFeature("DfDrwText", "Foreign", false);
    auto localCell = KyrAdopt(new ContentManager(local));
    auto foreignCell = KyrAdopt(new ContentManager(foreign));
    auto emptyCell = KyrAdopt(new ContentManager(nullptr));
    KyrBaseUnknown_var stranger = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    // The stranger is not a ContentManager and stands before the foreign cell. If the loop ended
    // there, the foreign content would still be set and the check below would fail.
    KyrDrwTableStandIn::Of(copy).managers = {KyrBaseUnknown_var(localCell.get()), stranger,
                                                        KyrBaseUnknown_var(foreignCell.get()),
                                                        KyrBaseUnknown_var(emptyCell.get())};
    EXPECT_EQ(S_OK, Adapter(copy)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    EXPECT_EQ(1, Unsets(copy));
    // The content is compared through KyrISpecObject_var so that both sides are pointers to the
    // same interface.
    EXPECT_EQ(local.get(), KyrISpecObject_var(localCell->content.get()).get());
    EXPECT_EQ(nullptr, foreignCell->content.get());
    EXPECT_EQ(1, Connections(copy));
    // Four entries give a single report, and the update still answers S_OK.
    EXPECT_EQ(std::vector<CheckReport>{Report("ON POINTER ", "NULL handler", "KyrEDrwTableCutAndPastable")}, Checks());
}

TEST_F(AnnotationTypesCCP, ATableGoesOnAfterAFailedUnsetAndStopsAtAContentWithoutContainer) {
    Paste("DrwTable", false);
    ccp::Double<KyrIDrwTableModel, TableModel>(copy)->answer = E_FAIL;
    KyrBaseUnknown_var plain = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    KyrISpecObject_var foreign = other.MakeFeature("DfDrwText", "Foreign", false);
    // The plain content comes first in the list on purpose: the loop stops there and never gets to
    // the foreign cell.
    auto plainCell = KyrAdopt(new ContentManager(plain));
    auto foreignCell = KyrAdopt(new ContentManager(foreign));
    KyrDrwTableStandIn::Of(copy).managers = {KyrBaseUnknown_var(plainCell.get()),
                                                        KyrBaseUnknown_var(foreignCell.get())};
    EXPECT_EQ(E_UNEXPECTED, Adapter(copy)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    // The foreign content is still in place although it belongs to another drawing, which proves
    // the early stop.
    EXPECT_EQ(foreign.get(), KyrISpecObject_var(foreignCell->content.get()).get());
    // The order matters: the failed unset is reported first and does not end the update, then the
    // content is reported and does.
    EXPECT_EQ(
        (std::vector<CheckReport>{Report("BOOL IS FALSE", "Link to BOM unset failed", "KyrEDrwTableCutAndPastable"),
                                  Report("ON POINTER ", "NULL handler", "KyrEDrwTableCutAndPastable")}),
        Checks());
}

TEST_F(AnnotationTypesCCP, ATableAnswersTheCommonUpdateUnlessPastedWithTheLayoutDrawingFormat) {
    // Without subscriber the common update fails.
    KyrDictionary::ClearFakes();
    ccp::Attach<KyrIDrwTableModel, TableModel>("DrwTable");
    KyrDrwTableStandIn::Attach();
    Paste("DrwTable", false);
    struct Case {
        const char* format;
        HRESULT answer;
    };
    // The same failing common update gives E_UNEXPECTED for three cases, one of them with no
    // format, and S_OK for KyrDrwTlvCont.
    for (const Case& c : {Case{"KyrPrtCont", E_UNEXPECTED}, Case{nullptr, E_UNEXPECTED},
                          Case{"KyrTlvDrwCont", E_UNEXPECTED}, Case{"KyrDrwTlvCont", S_OK}}) {
        SCOPED_TRACE(c.format ? c.format : "none");
        EXPECT_EQ(c.answer, Adapter(copy)->DoPostProcessUpdate(associations, KyrFormat::Get(c.format), nullptr, 0));
    }
    // One unset for each of the four calls on the same copy: the format changes the answer, not
    // whether the link is dropped.
    EXPECT_EQ(4, Unsets(copy));
}

TEST_F(AnnotationTypesCCP, ImagesConnectInMode0AndNeverIsolateNorCompleteABoundary) {
    for (const char* type : {"AnnRasterImageStream", "AnnVectorImageStream"}) {
        SCOPED_TRACE(type);
        Paste(type, false);
        // The copy points to a connector, so there is something a boundary completion could add.
        // The empty boundary below would prove little without it.
        ccp::Double<KyrIDrwElement, ccp::PointedElements>(copy)->first = {
            KyrAdopt<KyrBaseUnknown>(new ccp::DrwConnector)};
        KyrListValKyrBaseUnknown_var boundary;
        EXPECT_EQ(S_OK,
                  Adapter(copy)->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrPrtCont"), 0));
        EXPECT_EQ(0, boundary.Size());
        // Mode 1 comes first and must leave the count at 0; the same call in mode 0 then raises it
        // to 1. In the other order the count could not tell the modes apart.
        EXPECT_EQ(S_OK, Adapter(copy)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrTlvDrwCont"), nullptr, 1));
        EXPECT_EQ(0, Connections(copy));
        EXPECT_EQ(S_OK, Adapter(copy)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrTlvDrwCont"), nullptr, 0));
        EXPECT_EQ(1, Connections(copy));
        EXPECT_EQ(std::vector<int>{}, Isolations(copy));
        // The adapter is a KyrAnnBasicCCPAdapter but not the annotation one, which fits the
        // missing isolation and boundary work.
        EXPECT_EQ(nullptr, dynamic_cast<KyrDrwAnnotationCCPAdapter*>(Adapter(copy)));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationTypesCCP, EachExtensionIsOneEntryOnItsLateTypes) {
    struct Row {
        const char* cls;
        std::vector<std::string> types;
    };
    const Row rows[] = {{"KyrEAnnCalloutCCP", {"AnnCallout"}},
                        {"KyrEAnnSymbolCCP", {"DrwAnnSymbol"}},
                        {"KyrEAnnViewTextCCP", {"AnnViewText"}},
                        {"KyrEDrwTableCutAndPastable", {"DrwTable"}},
                        {"KyrEImageStreamCCP", {"AnnRasterImageStream", "AnnVectorImageStream"}}};
    const auto entries = KyrDictionary::ListEntries();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cls);
        KyrMetaClass* meta = KyrMetaClass::Find(row.cls);
        // A fatal check, because meta is dereferenced in the lines that follow.
        ASSERT_NE(nullptr, meta);
        EXPECT_EQ(4, meta->GetClassType());
        EXPECT_EQ(ObjectCCP_SPEC::MetaObject(), meta->GetBase());
        EXPECT_EQ(row.types, meta->GetExtendedTypes());
        // The image class extends two types and must still have one entry, so entries are counted
        // by class name and not by type.
        EXPECT_EQ(1, std::count_if(entries.begin(), entries.end(),
                                   [&](const KyrDictionaryEntry& e) { return e.className == row.cls; }));
        for (const std::string& type : row.types) {
            KyrISpecObject_var feature = drawing.MakeFeature(type.c_str());
            KyrICutAndPastable_var ccp(feature.get());
            ASSERT_TRUE(ccp);
            // Asking a real feature for the interface shows that the declared type leads to this
            // class and not to another extension of the same interface.
            EXPECT_EQ(meta, ccp->GetMetaObject()) << type;
        }
    }
}
