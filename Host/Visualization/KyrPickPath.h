// Pick paths: the chain of representations from the root to the picked one, and the picked sub-element.
#pragma once
#include <vector>

#include "KyrRep.h"

class KyrRepPath {
  public:
    KyrRepPath() = default;
    virtual ~KyrRepPath() = default;
    // Virtual operations in slot order.
    virtual int GetSize() const { return static_cast<int>(_reps.size()); }
    virtual KyrRep* GetCurrentRep() const;
    // Puts the walk back on the leaf of the path; counted.
    virtual int InitToLeafElement();
    // The father of the current representation, which becomes current; null at the root.
    KyrRep* NextFatherRep();

    // Representations from the root to the leaf (not owned).
    void SetReps(const std::vector<KyrRep*>& reps);
    int InitCount() const { return _inits; }

  private:
    std::vector<KyrRep*> _reps;
    int _current = -1;
    int _inits = 0;
};

class KyrPickPath : public KyrRepPath {
  public:
    // The picked sub-element code of the leaf representation.
    int GetCurrentSubElement() const { return _subElement; }
    void SetCurrentSubElement(int code) { _subElement = code; }

  private:
    int _subElement = 0;
};
