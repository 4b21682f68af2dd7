// A standard-import operation bound to one drawing container: the base of the operations that import or
// upgrade a drawing's standard. A plain object deleted by its owner.
#pragma once
#include "KyrIContainer.h"
#include "KyrIDrwStandard.h"

class KyrDftStdImportOp {
public:
    explicit KyrDftStdImportOp(KyrIContainer* container);
    virtual ~KyrDftStdImportOp();
    KyrDftStdImportOp(const KyrDftStdImportOp&) = delete;
    KyrDftStdImportOp& operator=(const KyrDftStdImportOp&) = delete;

    // Called by the host while the previous standard is still the drawing's, and once the new one is in place.
    // The base does nothing and answers S_OK.
    virtual HRESULT BeforeImport() { return S_OK; }
    virtual HRESULT AfterImport() { return S_OK; }

    // The container the operation works on (no reference added).
    KyrIContainer* GetDftContainer() const { return _container; }

protected:
    // The drafting standard of the container's drawing; null when there is none.
    KyrIDrwStandard_var GetDrwStandard() const;

private:
    KyrIContainer_var _container;
};
