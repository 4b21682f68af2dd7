// Access to the topological element a 3D selection designates, and to the feature that selects it.
#pragma once
#include <vector>

#include "KyrBodyFactory.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIBRepAccess;

class KyrIBRepAccess : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The feature the element was selected through: S_OK; E_FAIL, null, with none.
    virtual HRESULT GetSelectingFeature(KyrBaseUnknown_var& feature) = 0;
    // The cells the selection designates, appended to the list; an access that designates none answers E_NOTIMPL.
    virtual HRESULT GetCells(KyrListValKyrBaseUnknown_var& cells) {
        (void)cells;
        return E_NOTIMPL;
    }
    // The topological cell the element is and the body it lies in: S_OK; E_FAIL, null, without one; an access
    // that designates none answers E_NOTIMPL.
    virtual HRESULT GetTopoCell(KyrBaseUnknown_var& cell) {
        cell = nullptr;
        return E_NOTIMPL;
    }
    virtual HRESULT GetBody(KyrBaseUnknown_var& body) {
        body = nullptr;
        return E_NOTIMPL;
    }
    // The cells of the access within its final scope (the filter selects nothing here), appended. E_NOTIMPL by
    // default.
    virtual HRESULT GetFinalScopeCells(int filter, KyrListValKyrBaseUnknown_var& cells) {
        (void)filter;
        (void)cells;
        return E_NOTIMPL;
    }
    // The dimension of the designated cells: 0 to 2, −1 for cells of mixed dimensions. −1 by default.
    virtual short GetCellDimension() { return -1; }
    // The factory of the body the element lies in, which makes the builder of new bodies; null by default.
    virtual KyrBodyFactory_var GetBodyFactory() { return nullptr; }
    // Whether the element lies in a body of polyhedral topology; false by default.
    virtual bool IsPolyhedral() { return false; }
    // The features of the part that made the element, appended to the list; E_NOTIMPL by default.
    virtual HRESULT GetFeatures(KyrListValKyrBaseUnknown_var& features) {
        (void)features;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIBRepAccess> KyrIBRepAccess_var;

// The stand-in's access: the selecting feature a test gives (null: none), and the cells it designates, as set, its
// topological cell the first of them, its body the one set; an access may carry a late type of its own (a surface
// reference, "KyrRSurImpl").
class KyrBRepAccessStandIn : public KyrIBRepAccess {
    KyrDeclareClass;

public:
    explicit KyrBRepAccessStandIn(KyrBaseUnknown* feature = nullptr, const char* lateType = nullptr)
        : _feature(feature), _lateType(lateType) {}
    const char* GetLateType() const override { return _lateType; }
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetSelectingFeature(KyrBaseUnknown_var& feature) override;
    HRESULT GetCells(KyrListValKyrBaseUnknown_var& cells) override;
    HRESULT GetTopoCell(KyrBaseUnknown_var& cell) override;
    HRESULT GetBody(KyrBaseUnknown_var& body) override;
    void AppendCell(KyrBaseUnknown* cell) { _cells.emplace_back(cell); }
    void SetBody(KyrBaseUnknown* body) { _body = body; }
    // The features given, in order.
    HRESULT GetFeatures(KyrListValKyrBaseUnknown_var& features) override {
        for (const KyrBaseUnknown_var& feature : _features) features.Append(feature);
        return S_OK;
    }
    void AppendFeature(KyrBaseUnknown* feature) { _features.emplace_back(feature); }
    // The dimension set (−1 until then); a body factory answered unless refused: refuse 1 answers none, refuse 2 a
    // factory that gives no builder.
    short GetCellDimension() override { return _dimension; }
    void SetCellDimension(short dimension) { _dimension = dimension; }
    KyrBodyFactory_var GetBodyFactory() override;
    void SetFactoryRefusal(int refuse) { _refuse = refuse; }
    bool IsPolyhedral() override { return _polyhedral; }
    void SetPolyhedral(bool polyhedral) { _polyhedral = polyhedral; }

private:
    KyrBaseUnknown_var _feature;
    const char* _lateType;
    std::vector<KyrBaseUnknown_var> _cells, _features;
    KyrBaseUnknown_var _body;
    short _dimension = -1;
    int _refuse = 0;
    bool _polyhedral = false;
};
