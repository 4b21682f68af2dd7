// Topology services of the geometric modeler.
#pragma once
#include <vector>

#include "KyrBody.h"
#include "KyrLists.h"
#include "KyrMathTransformation.h"

class KyrCell;
class KyrGeoFactory;
class KyrSoftwareConfiguration;

// The topology data of an operator: the configuration it runs under.
class KyrTopData {
public:
    void SetSoftwareConfiguration(KyrSoftwareConfiguration* configuration) { _configuration = configuration; }
    KyrSoftwareConfiguration* GetSoftwareConfiguration() const { return _configuration; }

private:
    KyrSoftwareConfiguration* _configuration = nullptr;
};

// The journal of an operator (which cell became which); the stand-in records nothing in it.
class KyrGkxJournalList {
public:
    explicit KyrGkxJournalList(KyrSoftwareConfiguration* configuration = nullptr) : _configuration(configuration) {}
    KyrSoftwareConfiguration* GetSoftwareConfiguration() const { return _configuration; }

private:
    KyrSoftwareConfiguration* _configuration;
};

class KyrMfTopoServices {
public:
    // The edges bounding the faces, face after face in list order (emptied first). The stand-in's faces are
    // elements with 3D data (KyrAnn3DElement): each boundary edge is a new edge cell on its curve, a circle
    // (KyrCircle) for a circular edge, an ellipse (KyrEllipse, no circle) for an elliptic one, none for any other.
    // S_OK with at least one edge; E_FAIL with none.
    static HRESULT GetBoundaryCells(const KyrListValKyrBaseUnknown_var& faces, KyrListValKyrBaseUnknown_var& edges);

    // Makes the domains of the cells in the new body (one per cell, written into domains). The stand-in only
    // raises a host error (KyrError) when a test asked for it (RaiseOnDomains), else leaves the lists as they are.
    static void CreateTopCreateDomains(KyrBody* body, const std::vector<KyrCell*>& cells, std::vector<int>& flags,
                                       std::vector<KyrBaseUnknown*>& domains, double tolerance, KyrTopData* data);
    // A copy of the cells through the transformation, in a new body (the body given is its builder's): vertices on
    // the moved points, edges on the moved lines, circles and ellipses (on no curve for any other), faces on the
    // moved planes, cylinders and the stand-in's fillet and legacy surfaces (on none for any other); the cells of
    // no dimension 0 to 2 are skipped. Null for no cell or a null transformation target list; raises a host error
    // when a test asked for it (RaiseOnDuplicate), answers null when asked (NullCopy).
    static KyrBody_var DuplicateBody(KyrBody* body, const KyrListValKyrBaseUnknown_var& cells,
                                     const KyrMathTransformation& transformation, KyrGeoFactory* factory,
                                     const KyrListValKyrBaseUnknown_var* others, KyrGkxJournalList* journal, int mode,
                                     KyrSoftwareConfiguration* configuration, int flag);

    // Test hooks, for the calls that follow until reset: domain creation raises; duplication raises; duplication
    // answers null.
    static void RaiseOnDomains(bool raise);
    static void RaiseOnDuplicate(bool raise);
    static void NullCopy(bool null);
    static void ResetHooks();
};
