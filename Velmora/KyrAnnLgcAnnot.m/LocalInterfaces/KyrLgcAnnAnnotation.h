// Base of the wrappers that show annotations of the legacy data generation (balloons, coordinate dimensions,
// datums, tolerance frames, roughness symbols, texts) through the annotation-component interface. The values
// are the feature's attributes and the shape its linked legacy text; nothing is cached. Every change is refused:
// it reports a failed check naming the operation and changes nothing.
#pragma once
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwEltInView.h"
#include "KyrInternalCheck.h"

// The component interface is a virtual base: the interfaces derived from it (a tolerance frame's) share it.
class KyrLgcAnnAnnotation : public virtual KyrIDrwAnnotationComponent {
    KyrDeclareClass;

public:
    KyrUnicodeString GetExternalName() override;
    HRESULT SetExternalName(const KyrUnicodeString& name) override;
    HRESULT GetAnnotationSet(KyrBaseUnknown_var& set) override;
    HRESULT GetStandard(KyrIDrwStandard_var& standard) override;
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override;
    HRESULT GetDefinition(KyrIAnnAnnotation_var& annotation) override;
    virtual void InitPosition();
    HRESULT GetPosition(double& x, double& y) override;
    HRESULT SetPosition(double x, double y) override;
    void Move(double dx, double dy) override;
    double GetOrientation() override;
    HRESULT SetOrientation(double angle) override;
    HRESULT Rotate(double angle) override;
    HRESULT GetAssociativePositionLink(KyrBaseUnknown_var& element, int& value) override;
    HRESULT GetAssociativePosition(KyrIDrwAssociativePosition_var& position) override;
    HRESULT SetAssociativePosition(const KyrIDrwAssociativePosition_var& position) override;
    HRESULT SetAssociativePosition(KyrBaseUnknown* reference, double value, bool keepPosition,
                                   KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode) override;
    HRESULT RemoveAssociativePosition() override;
    HRESULT GetAssociativeOrientation(KyrIDrwAssociativeOrientation_var& orientation) override;
    HRESULT GetAssociativeOrientationLink(KyrBaseUnknown_var& element, int& value) override;
    HRESULT SetAssociativeOrientation(const KyrIDrwAssociativeOrientation_var& orientation) override;
    HRESULT SetAssociativeOrientation(KyrBaseUnknown* reference, double angle) override;
    HRESULT RemoveAssociativeOrientation() override;
    HRESULT Build() override;
    virtual HRESULT UpdateLeader();
    HRESULT SetOrientationReference(int reference) override;
    HRESULT GetOrientationReference(int& reference) override;
    void SetGlobalTextStyle(const KyrIDrwTextStyle_var& style) override;
    KyrIDrwTextStyle_var GetGlobalTextStyle() override;
    void SetGlobalFrame(const KyrIDrwAnnFrame_var& frame) override;
    KyrIDrwAnnFrame_var GetGlobalFrame() override;
    void GetBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3, KyrMathPoint2D& p4) override;
    HRESULT SetTextBoxDisplay(KyrDftTextBoxDisplay display) override;
    HRESULT GetTextBoxDisplay(KyrDftTextBoxDisplay& display) override;
    HRESULT GetFrameBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3, KyrMathPoint2D& p4) override;
    virtual HRESULT NotSupported();
    virtual HRESULT NotSupported(KyrBaseUnknown_var object);

    // Sets the mirror part of the legacy display context for the annotation: its own mirror mode, else the one
    // of its view's 3D context.
    static void SetMirrorContext(KyrIDrwEltInView_var annotation);
};

// The refusal of an unsupported change: a failed check of empty kind naming it, from the refusing source.
#define KyrLgcRefuse(detail) KyrReportInternalCheck("", detail, kyrCheckSource, __LINE__)
