// A drawing with two sheets of two views each, and drafting annotations made out of any view, as the host's paste
// hands them over: a paste that catches what it raises, leaders answering their own paste by a recording double,
// and targets of several kinds.
#pragma once
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrAnnBaseError.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnotationFeature.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrDrwAssociativeOrientation.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwDrawing.h"
#include "KyrDrwSheet.h"
#include "KyrDrwView.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIAnnSet.h"
#include "KyrIDrwMarkupable.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace paste {
// A leader's paste: the targets it was given.
class RecordingElement : public KyrIDrwElement {
public:
    void AdjustForPaste(KyrISpecObject_var& target) override {
        Log().push_back({GetImpl(), target ? target->GetImpl() : nullptr});
    }
    // Every paste of a leader in the test: (leader, target), implementations.
    static std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>& Log() {
        static std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> log;
        return log;
    }
    // The element points at itself (first list) and at nothing it carries; E_FAIL for a failing one.
    HRESULT GetPointedElements(KyrListValKyrBaseUnknown_var& first, KyrListValKyrBaseUnknown_var&) override {
        if (Failing() == GetImpl()) return E_FAIL;
        first.Append(KyrBaseUnknown_var(GetImpl()));
        return S_OK;
    }
    static KyrBaseUnknown*& Failing() {
        static KyrBaseUnknown* failing = nullptr;
        return failing;
    }
};

// An element annotations are placed on (its view point is never asked here).
class Markupable : public KyrIDrwMarkupable {
public:
    HRESULT ComputeReferenceData(KyrMathPoint2D&, double&, double&, const KyrMathPoint2D&, KyrAssPositioningBehavior,
                                 KyrAssProjectingMode, const unsigned char&, const int&) override {
        return E_NOTIMPL;
    }
    HRESULT ComputeViewPointFromReferenceData(KyrMathPoint2D&, const KyrMathPoint2D&, double, double,
                                              KyrAssPositioningBehavior, KyrAssProjectingMode, const int&) override {
        return E_NOTIMPL;
    }
    HRESULT ComputeAnchorPoint(KyrMathPoint2D&) override { return E_NOTIMPL; }
    HRESULT ComputeLocalPoint(KyrMathPoint2D&, double&, const KyrMathPoint2D&, KyrAssPositioningBehavior,
                              KyrAssProjectingMode, const unsigned char&, const int&) override {
        return E_NOTIMPL;
    }
    HRESULT ComputeViewPoint(KyrMathPoint2D&, const KyrMathPoint2D&, double, KyrAssPositioningBehavior,
                             KyrAssProjectingMode, const int&) override {
        return E_NOTIMPL;
    }
    HRESULT Compute3DReferenceData(double*, const double*, KyrAssPositioningBehavior, KyrAssProjectingMode) override {
        return E_NOTIMPL;
    }
    HRESULT Compute3DPointFromReferenceData(double*, const double*, KyrAssPositioningBehavior,
                                            KyrAssProjectingMode) override {
        return E_NOTIMPL;
    }
};

// An element placed in a view: the context the test gives it (null included).
class PlacedElement : public KyrIAnnEltInContext {
public:
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        context = Context();
        return context ? S_OK : E_FAIL;
    }
    static KyrIAnn2DPresentationContext_var& Context() {
        static KyrIAnn2DPresentationContext_var context;
        return context;
    }
};
// A presentation context that is no view: its type, and the elements added to it as a set.
class OtherContext : public KyrIAnn2DPresentationContext, public KyrIAnnSet {
public:
    explicit OtherContext(int kind) : kind(kind) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        if (iid == IID_KyrIAnnSet) return static_cast<KyrIAnnSet*>(this);
        return nullptr;
    }
    HRESULT GetContextKind(int& answered) override {
        answered = kind;
        return S_OK;
    }
    HRESULT AddElement(KyrBaseUnknown* element) override {
        added.push_back(element->GetImpl());
        return S_OK;
    }
    HRESULT GetMembers(KyrListValKyrBaseUnknown_var&) override { return S_OK; }
    int kind;
    std::vector<KyrBaseUnknown*> added;
};
}  // namespace paste

class PasteTest : public VelmoraTest {
protected:
    PasteTest() {
        KyrDrwAnnotationStandIn::Attach("DrwWelding", KyrStandInAnnotation | KyrStandInLeaders);
        KyrDrwAnnotationStandIn::Attach("DrwLeader", KyrStandInLeader);
        ccp::Attach<KyrIDrwElement, paste::RecordingElement>("DrwLeader", true);
        ccp::Attach<KyrIDrwMarkupable, paste::Markupable>("TestMarkupTarget");
        ccp::Attach<KyrIAnnEltInContext, paste::PlacedElement>("TestPlacedElement");
        otherView = KyrAdopt(drawing.sheet->CreateView("second view"));
        otherSheet = KyrAdopt(drawing.drawing->CreateSheet("second sheet"));
        otherSheetView = KyrAdopt(otherSheet->CreateView("view of the second sheet"));
    }
    ~PasteTest() override {
        paste::PlacedElement::Context() = nullptr;
        paste::RecordingElement::Log().clear();
        paste::RecordingElement::Failing() = nullptr;
    }

    // A drafting annotation out of any view, as pasted.
    KyrISpecObject_var NewAnnotation() { return drawing.MakeFeature("DrwWelding", "pasted", false); }
    // A leader of the annotation (appended to its leaders), answering a position on the element when given.
    KyrISpecObject_var AddLeader(const KyrISpecObject_var& annotation, KyrBaseUnknown* on = nullptr) {
        KyrISpecObject_var leader = drawing.MakeFeature("DrwLeader", "leader", false);
        if (on)
            KyrDrwAnnotationStandIn::Of(leader.get()).leaderPosition =
                KyrAdopt(static_cast<KyrIDrwAssociativePosition*>(
                    new KyrDrwAssociativePosition(on, KyrAssPositioningFree, KyrAssProjectingNone)));
        KyrDrwAnnotationStandIn::Of(annotation.get()).leaders.push_back(KyrIDrwLeader_var(leader.get()));
        return leader;
    }
    // Pastes the feature onto the target; the message of what the paste raised, empty when nothing.
    static std::string Paste(const KyrISpecObject_var& feature, KyrISpecObject_var target) {
        KyrIDrwElement_var element(feature.get());
        if (!element) return "no paste adapter";
        try {
            element->AdjustForPaste(target);
        } catch (KyrError* error) {
            std::string message = std::string(error->ErrorClass()) + ": " + error->GetMessage();
            error->Release();
            return message;
        }
        return "";
    }

public:
    static KyrDrwView* ViewOf(KyrBaseUnknown* view) { return dynamic_cast<KyrDrwView*>(view->GetImpl()); }
    static KyrISpecObject_var AsFeature(KyrBaseUnknown* object) { return KyrISpecObject_var(object); }
    static bool Same(KyrBaseUnknown* a, KyrBaseUnknown* b) { return a && b && a->IsEqual(b); }
    static KyrISpecObject_var FatherOf(const KyrISpecObject_var& feature) { return KyrAdopt(feature->GetFather()); }
    // The dispatch kinds recorded for the object, in order.
    static std::vector<std::string> Dispatched(KyrBaseUnknown* object) {
        std::vector<std::string> kinds;
        for (const KyrAnnDispatchRecord& record : KyrAnnModelToolbox::Dispatched())
            if (record.object == object->GetImpl()) kinds.push_back(record.kind);
        return kinds;
    }

public:
    TestDrawing drawing;
    KyrIView_var otherView;
    KyrISheet_var otherSheet;
    KyrIView_var otherSheetView;
};
