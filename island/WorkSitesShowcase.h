#pragma once
// The crew's work sites for screenshot runs, on a strip of island beside the docked ship:
//   island_bazaar      the crew carries the set-out goods to the stall's crate pile, then
//                      passers-by stop and buy (try --frames 120, and 600 for the customers)
//   island_gathering   the crew walks out to a grove in turns, fells wood and carries it aboard
//                      (try --frames 300)
namespace velmora {

class WorkSitesShowcase {
public:
    static void Register();
};

}  // namespace velmora
