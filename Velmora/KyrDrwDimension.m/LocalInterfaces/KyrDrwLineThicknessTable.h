// The line thicknesses a representation packs into attribute sets: 63 thicknesses in millimetres for the
// thickness numbers 1 to 63, from the drafting standard of the element drawn when it defines "LineThickness",
// else from the display context, else the display's defaults. One table per process (KyrDrwGetLineThicknessTable),
// refreshed by each representation for the element it draws.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrGetMMThickness.h"
#include "KyrIDrwStandard.h"

class KyrVizDisplayContext;

class KyrDrwLineThicknessTable {
  public:
    // Loads the table from the element and the display context (both may be null).
    KyrDrwLineThicknessTable(KyrBaseUnknown* element, KyrVizDisplayContext* context);
    virtual ~KyrDrwLineThicknessTable();
    KyrDrwLineThicknessTable(const KyrDrwLineThicknessTable&) = delete;
    KyrDrwLineThicknessTable& operator=(const KyrDrwLineThicknessTable&) = delete;

    // Forgets the standard and loads the table again. When the element's standard defines "LineThickness" the
    // table keeps that standard and leaves its thicknesses as they were.
    void Reset(KyrBaseUnknown* element, KyrVizDisplayContext* context);
    // The number (1 to 63) of the thickness nearest to a width in millimetres: the standard's own search when it
    // succeeds; otherwise the lowest-numbered nearest entry strictly within the drafting tolerance of kind 0,
    // read at call time; 0 when no entry is that near.
    int GetNearestIndex(float thickness) const;

    // The standard kept (null when the thicknesses come from the list) and the thickness of a number (1 to 63;
    // 0 outside).
    const KyrIDrwStandard_var& GetStandard() const { return _standard; }
    float GetThickness(int number) const;

  private:
    void Load(KyrBaseUnknown* element, KyrVizDisplayContext* context);
    KyrIDrwStandard_var _standard;
    float _thicknesses[KyrThicknessCount] = {};
    // The last search of the list (not the standard's): its width, tolerance and answer, until the next load.
    mutable bool _lastValid = false;
    mutable float _lastThickness = 0.0f;
    mutable float _lastTolerance = 0.0f;
    mutable int _lastIndex = 0;
};

// The module's table: made at load with no element and no display context.
KyrDrwLineThicknessTable& KyrDrwGetLineThicknessTable();
