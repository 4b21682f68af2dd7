// A drafting annotation of a view: name, standard, position, orientation (in degrees), associative position and
// orientation, text style, frame and box. The annotation component interface answers the same operations after
// its type; both are declared from one list.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnAnnotation.h"
#include "KyrIDrwAnnFrame.h"
#include "KyrIDrwAssociativeOrientation.h"
#include "KyrIDrwAssociativePosition.h"
#include "KyrIDrwStandard.h"
#include "KyrIDrwTextStyle.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

// How the box of an annotation's texts is shown. Stored modes beyond the named ones (3, 4 of legacy texts) are
// passed on as they are.
enum KyrDftTextBoxDisplay : int { KyrDftTextBoxNone = 0, KyrDftTextBoxFrame = 1, KyrDftTextBoxFill = 2 };

// The operations of a drafting annotation, in slot order. V is the prefix of every declaration (virtual) and
// P its end (= 0 in the interfaces, override in implementations).
#define KYR_DRW_ANNOTATION_OPERATIONS(V, P)                                                                  \
    V KyrUnicodeString GetExternalName() P;                                                                  \
    V HRESULT SetExternalName(const KyrUnicodeString& name) P;                                               \
    /* The annotation set the annotation belongs to; null when none. */                                      \
    V HRESULT GetAnnotationSet(KyrBaseUnknown_var& set) P;                                                   \
    V HRESULT GetStandard(KyrIDrwStandard_var& standard) P;                                                  \
    V HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) P;                         \
    V HRESULT GetDefinition(KyrIAnnAnnotation_var& annotation) P;                                            \
    V HRESULT GetPosition(double& x, double& y) P;                                                           \
    V HRESULT SetPosition(double x, double y) P;                                                             \
    V void Move(double dx, double dy) P;                                                                     \
    V double GetOrientation() P;                                                                             \
    V HRESULT SetOrientation(double angle) P;                                                                \
    V HRESULT Rotate(double angle) P;                                                                        \
    V HRESULT GetAssociativePositionLink(KyrBaseUnknown_var& element, int& value) P;                         \
    V HRESULT GetAssociativePosition(KyrIDrwAssociativePosition_var& position) P;                            \
    V HRESULT SetAssociativePosition(const KyrIDrwAssociativePosition_var& position) P;                      \
    V HRESULT SetAssociativePosition(KyrBaseUnknown* reference, double value, bool keepPosition,             \
                                     KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode) P;       \
    V HRESULT GetAssociativeOrientation(KyrIDrwAssociativeOrientation_var& orientation) P;                   \
    V HRESULT GetAssociativeOrientationLink(KyrBaseUnknown_var& element, int& value) P;                      \
    V HRESULT RemoveAssociativeOrientation() P;                                                              \
    V HRESULT SetAssociativeOrientation(const KyrIDrwAssociativeOrientation_var& orientation) P;             \
    V HRESULT SetAssociativeOrientation(KyrBaseUnknown* reference, double angle) P;                          \
    V HRESULT RemoveAssociativePosition() P;                                                                 \
    V void SetGlobalTextStyle(const KyrIDrwTextStyle_var& style) P;                                          \
    V KyrIDrwTextStyle_var GetGlobalTextStyle() P;                                                           \
    V HRESULT SetOrientationReference(int reference) P;                                                      \
    V HRESULT GetOrientationReference(int& reference) P;                                                     \
    V HRESULT Build() P;                                                                                     \
    V KyrIDrwAnnFrame_var GetGlobalFrame() P;                                                                \
    V void SetGlobalFrame(const KyrIDrwAnnFrame_var& frame) P;                                               \
    /* The four corners of the annotation as drawn, in view coordinates. */                                  \
    V void GetBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3, KyrMathPoint2D& p4) P;         \
    V HRESULT GetFrameBox(KyrMathPoint2D& p1, KyrMathPoint2D& p2, KyrMathPoint2D& p3, KyrMathPoint2D& p4) P; \
    V HRESULT SetTextBoxDisplay(KyrDftTextBoxDisplay display) P;                                             \
    V HRESULT GetTextBoxDisplay(KyrDftTextBoxDisplay& display) P;

#define KYR_PURE = 0

extern const KyrIID IID_KyrIDrwAnnotation;

class KyrIDrwAnnotation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    KYR_DRW_ANNOTATION_OPERATIONS(virtual, KYR_PURE)
};
typedef KyrSmartPtr<KyrIDrwAnnotation> KyrIDrwAnnotation_var;
