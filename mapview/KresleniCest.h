// The map's path layers over the frame's visible segments: the trail-marking stripes, the
// tunnels, the paths in three passes and the bridges.
#pragma once

class TMapa;

// Stripes beside the paths: `zaklad` is the stripe base (3, 4 or 5), `pesi` governs the hiking
// list and `sportovni` the ski list. At most 39 stripes per path.
void KresliZnaceni(TMapa& mapa, int zaklad, bool pesi, bool sportovni);
// Tunnels as two dashed side lines; their own line is not drawn.
void KresliTunely(TMapa& mapa);
// The paths by kind in three passes (kind 0 only while editing), then the shape points of the
// selected path. With smoothing on, the progress bar moves through `rozsahPrubehu`.
void KresliCesty(TMapa& mapa, int rozsahPrubehu);
// Bridges: parapets where the segment is long enough at this level of detail, then the path's
// inner lines again on top.
void KresliMosty(TMapa& mapa, int uroven);
