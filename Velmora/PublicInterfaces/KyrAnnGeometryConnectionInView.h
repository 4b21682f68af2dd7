// The dimension representation of an annotation's geometry connection in a view: the dimension is computed from the
// connection's one or two components, in the plane of the view. Made only with its constructor (the dimension model
// and the numerical properties make one when the annotation does not answer a representation itself); it depends
// on SetMoveData for anything but positioning by the location point.
#pragma once
#include "KyrDrwDimRepAdapter.h"
#include "KyrIAnnGeometryConnection.h"

class KyrAnnGeometryConnectionInView : public KyrDrwDimRepAdapter {
    KyrDeclareClass;

public:
    // Keeps one reference to each (either may be null).
    KyrAnnGeometryConnectionInView(KyrIAnnGeometryConnection* connection, KyrBaseUnknown* view);
    ~KyrAnnGeometryConnectionInView() override;

    // The connection; S_OK.
    HRESULT GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) override;
    // One parent per component, in list order: E_UNEXPECTED (reported) without a connection or with three
    // components or more, E_FAIL with none.
    HRESULT GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription& description,
                          const KyrAnnConfiguration& configuration) override;

protected:
    HRESULT GetSupportPlane(KyrMathPlane& plane) override;
    HRESULT ComputeMoveData() override;
    HRESULT AdjustDescription(KyrAnnDescription& description) override;
    bool IsAFrozenDim() override;
    HRESULT SetAssociativityPos(KyrDrwDimType type, KyrAnnExpert* expert) override;

private:
    KyrIAnnGeometryConnection* _connection = nullptr;
    KyrBaseUnknown* _view = nullptr;
};
