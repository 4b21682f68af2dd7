// The drafting connector factory and its creation contexts. A context names the owner of the new connector
// (a view or an annotation) and the linkable object it goes through, with the associativity record and the
// section data to give it; a topology names the cell and body of current-generation
// (CntrFactTopoSpecZeo) or legacy (CntrFactTopoSpecLgc) geometry.
// The stand-in makes a host connector (KyrDrwConnector) holding the cell or geometry as its element and the
// record of the context, and journals each creation for the session.
#pragma once
#include <vector>

#include "IDMCurve2D.h"
#include "KyrAnnAssociativity.h"
#include "KyrISpecObject.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIDftLinkableObject.h"
#include "KyrIDrwConnector.h"
#include "KyrILinkableObject.h"
#include "KyrITTRSGeometry.h"
#include "KyrIView.h"
#include "KyrLists.h"

class CntrFactCtx {
public:
    CntrFactCtx(KyrBaseUnknown* owner, KyrIDftLinkableObject* linkable) : _owner(owner), _linkable(linkable) {}
    void SetAssociativity(const KyrAnnAssociativity& associativity) {
        _associativity = associativity;
        _hasAssociativity = true;
    }
    void SetSectionData(KyrBaseUnknown* section, int index) {
        _section = section;
        _sectionIndex = index;
    }

    KyrBaseUnknown* GetOwner() const { return _owner.get(); }
    KyrIDftLinkableObject* GetLinkable() const { return _linkable.get(); }
    bool HasAssociativity() const { return _hasAssociativity; }
    const KyrAnnAssociativity& GetAssociativity() const { return _associativity; }
    KyrBaseUnknown* GetSection() const { return _section.get(); }
    int GetSectionIndex() const { return _sectionIndex; }

private:
    KyrBaseUnknown_var _owner;
    KyrIDftLinkableObject_var _linkable;
    KyrAnnAssociativity _associativity;
    bool _hasAssociativity = false;
    KyrBaseUnknown_var _section;
    int _sectionIndex = 0;
};

class CntrFactTopoSpecZeo {
public:
    CntrFactTopoSpecZeo(KyrBaseUnknown* cell, KyrBaseUnknown* body, int topology)
        : _cell(cell), _body(body), _topology(topology) {}
    KyrBaseUnknown* GetCell() const { return _cell.get(); }
    KyrBaseUnknown* GetBody() const { return _body.get(); }
    int GetTopology() const { return _topology; }
    // The linkable object of the cell in the view (the option tells the host how far to resolve it): 0 with the
    // one the session gave the cell (SetLinkable), 1, null, without one.
    int ComputeLinkableObject(KyrBaseUnknown* view, int option, KyrILinkableObject_var& linkable) const;
    // Test side: the linkable object both topologies compute for a cell, for the session.
    static void SetLinkable(KyrBaseUnknown* cell, KyrILinkableObject* linkable);

private:
    KyrBaseUnknown_var _cell, _body;
    int _topology;
};

class CntrFactTopoSpecLgc {
public:
    // The dittos may be null (none).
    CntrFactTopoSpecLgc(KyrBaseUnknown* cell, KyrBaseUnknown* body, const KyrListValKyrBaseUnknown_var* dittos)
        : _cell(cell), _body(body) {
        if (dittos) _dittos = *dittos;
    }
    KyrBaseUnknown* GetCell() const { return _cell.get(); }
    KyrBaseUnknown* GetBody() const { return _body.get(); }
    const KyrListValKyrBaseUnknown_var& GetDittos() const { return _dittos; }
    // As the current-generation topology's.
    int ComputeLinkableObject(KyrILinkableObject_var& linkable) const;

private:
    KyrBaseUnknown_var _cell, _body;
    KyrListValKyrBaseUnknown_var _dittos;
};

// One creation as the factory saw it: the road (1 a tolerancing link, 2 current-generation topology, 3 2D
// wireframe geometry in a view, 4 legacy topology, 5 a 2D curve of a view feature), what it was given and the
// connector it made.
struct KyrDrwConnectorCreation {
    int road = 0;
    KyrBaseUnknown_var owner, linkable, section, geometry, body, view;
    int sectionIndex = 0, topology = 0, dittos = 0;
    bool hasAssociativity = false;
    KyrAnnAssociativity associativity;
    KyrIDrwConnector_var connector;
};

class KyrDbiDrwConnectorFact {
public:
    // Each answers S_OK with the new connector, or E_INVALIDARG, null, for a missing owner, geometry, cell
    // or view, and E_FAIL, null, while the session refuses creations.
    static HRESULT CreateDrwConnector(const CntrFactCtx& context, KyrITTRSGeometry* link,
                                      KyrIDrwConnector_var& connector);
    static HRESULT CreateDrwConnector(const CntrFactCtx& context, const CntrFactTopoSpecZeo& topology,
                                      KyrIDrwConnector_var& connector);
    static HRESULT CreateDrwConnector(const CntrFactCtx& context, const CntrFactTopoSpecLgc& topology,
                                      KyrIDrwConnector_var& connector);
    // A connector on a 2D wireframe element of the view; it keeps no record until one is set on it.
    static HRESULT CreateDrwConnector(KyrI2DWFGeometry* geometry, KyrIView* view, KyrIDrwConnector_var& connector);

    // A connector on a 2D curve (a furtive line or circle ...) of the view, a feature: it lives in the view until
    // removed (LifeCycleObject), is in the view's presentation context when the view is one, and stands on
    // furtive geometry when the curve is furtive (KyrDftFurtiveGeometry). E_INVALIDARG, null, for a null view or
    // curve.
    static HRESULT CreateDrwConnector(KyrISpecObject* view, IDMCurve2D* curve, KyrIDrwConnector_var& connector);
    // The connectors living in a view, oldest first; a removed connector leaves its view.
    static std::vector<KyrIDrwConnector_var> InView(KyrBaseUnknown* view);
    static void TakeOutOfView(KyrIDrwConnector* connector);
    // A connector made elsewhere (a duplicate) put to live in the view.
    static void PutInView(KyrBaseUnknown* view, KyrIDrwConnector* connector);

    // The creations of the session, in order; whether the session refuses creations (scoped by the test).
    static const std::vector<KyrDrwConnectorCreation>& Created();
    static void SetRefuses(bool refuses);
    // Test hook: the session makes that many more connectors, then refuses (a negative count: no limit).
    static void RefuseAfter(int count);
    // Test hook: the connectors the session makes from now on fail to read their record (the status given; S_OK
    // makes readable ones again).
    static void SetRecordReadStatus(HRESULT status);
};
