// A view of a sheet: its scale, its axis system (origin and angle on the sheet) and its components.
#pragma once
#include "KyrIDrwGenerationData.h"
#include "KyrISheet.h"
#include "KyrLists.h"

extern const KyrIID IID_KyrIView;

class KyrIView : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    virtual KyrUnicodeString GetViewName() = 0;
    // The sheet of the view; caller's reference, null once the view has left it.
    virtual KyrISheet* GetSheet() = 0;
    virtual double GetScale() = 0;
    // E_INVALIDARG for a scale that is not a positive finite number; the scale is then kept.
    virtual HRESULT SetScale(double scale) = 0;
    // The axis system: origin on the sheet and angle in radians.
    virtual void GetAxis(double& originX, double& originY, double& angle) = 0;
    virtual HRESULT SetAxis(double originX, double originY, double angle) = 0;
    // Puts a feature in the view: the view becomes its father. E_INVALIDARG for null or a component that is not a
    // feature, E_FAIL for a feature that already has a father.
    virtual HRESULT AddComponent(KyrBaseUnknown* feature) = 0;
    // Takes a feature out of the view (it is removed). E_INVALIDARG when it is not in the view.
    virtual HRESULT RemoveComponent(KyrBaseUnknown* feature) = 0;
    // Appends the components answering the interface (every component when iid is null); answers the count.
    virtual int ListComponents(const KyrIID* iid, KyrListValKyrBaseUnknown_var& components) = 0;
    virtual int IsComponent(KyrBaseUnknown* feature) = 0;
    // The kind of the view (0 for a plain view).
    virtual int GetViewType() = 0;
    // Refreshes the data the view keeps of its components (a driving dimension's removal changes them).
    virtual HRESULT RefreshViewData() { return E_NOTIMPL; }
    // The object whose list attribute "DimensionList" receives the dimensions transferred into the view; caller's
    // reference, null when the view takes none.
    virtual KyrBaseUnknown* GetDimensionHolder() { return nullptr; }
    // The generation data of a generated view; null for a view drawn by hand.
    virtual KyrIDrwGenerationData_var GetGenerationData() { return nullptr; }
    // The view's integer mode (1: its projection plane is not the generation's).
    virtual int GetViewMode() { return 0; }
    // The object that holds the view's dress-up (its threads); S_OK with it, E_FAIL with null when none.
    virtual HRESULT GetDressUp(KyrBaseUnknown_var& dressUp) {
        dressUp = nullptr;
        return E_FAIL;
    }
};
typedef KyrSmartPtr<KyrIView> KyrIView_var;

// The view an object is in: the first of its fathers that is a view; null when none.
KyrIView_var KyrDrwGetViewOf(KyrBaseUnknown* object);
