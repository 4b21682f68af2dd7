// The legacy library's procedural session, annotation display context and font mapping table, as callers
// of the legacy routines use them.
#pragma once

class KyrvaEntity;

// Procedural session around a read of an element's visualisation; balance is checked at session end.
void BeginPRJSession(KyrvaEntity* entity);
void EndPRJSession(KyrvaEntity* entity);
// Depth left open by the last session that ended unbalanced in this process (0 when all were balanced).
int KyrLgcLastUnbalancedDepth();

// The annotation display context the visualisation routines work in.
void SetCurrentAnndVisuContext(int context);
int GetCurrentAnndVisuContext();
// The current font mapping table of the legacy standard routines.
void SetCurrentMappingTable(void* table);
void* GetCurrentMappingTable();
