#include "world/circleseparation.h"

#include <utility>

#include "world/circlebroadphase.h"

namespace {

// Sum and count of one circle's proposals; the mean is taken once every pair is seen.
struct ProposalSum {
    lumo::Vector2 sum;
    unsigned int count = 0;

    void Add(const lumo::Vector2& proposal) {
        sum += proposal;
        ++count;
    }
};

// The positions at which two circles propose to stand so that half of their overlap is gone,
// the heavier one moving less; false when they do not overlap (touching circles do not).
// Coincident centres part along the x axis, a to the left.
bool ProposeSeparation(const CollisionCircle& a, const CollisionCircle& b, lumo::Vector2& proposalA,
                       lumo::Vector2& proposalB) {
    const float reach = a.radius + b.radius;
    const lumo::Vector2 apart = b.position - a.position;
    if (apart.GetLength() >= reach) {
        return false;
    }
    // Masses that add up to 0 or less have no meaningful share; splitting evenly keeps the
    // positions finite.
    const float totalMass = a.mass + b.mass;
    const float shareA = totalMass > 0.0f ? a.mass / totalMass : 0.5f;
    const lumo::Vector2 middle = (a.position + b.position) * 0.5f;
    const lumo::Vector2 normal = apart.GetNormalized(lumo::Vector2::GetDefaultVector());
    const lumo::Vector2 touchA = middle - (normal * 0.5f) * reach;
    const lumo::Vector2 touchB = middle + (normal * 0.5f) * reach;
    proposalA = a.position * shareA + touchA * (1.0f - shareA);
    proposalB = b.position * (1.0f - shareA) + touchB * shareA;
    return true;
}

// Collects proposals and couples pair by pair; the order of the pairs decides the order of each
// circle's proposal sum, so both pair walks must offer pairs in the same order.
class SeparationPass {
public:
    explicit SeparationPass(std::vector<CollisionCircle>& circles)
        : circles(circles), proposals(circles.size()) {}

    void TestPair(std::size_t i, std::size_t j) {
        lumo::Vector2 proposalI;
        lumo::Vector2 proposalJ;
        if (ProposeSeparation(circles[i], circles[j], proposalI, proposalJ)) {
            proposals[i].Add(proposalI);
            proposals[j].Add(proposalJ);
            couples.push_back({i, j});
        }
    }

    std::vector<CircleCouple> Resolve() {
        for (std::size_t k = 0; k < circles.size(); ++k) {
            if (proposals[k].count > 0) {
                circles[k].position = proposals[k].sum / static_cast<float>(proposals[k].count);
            }
        }
        return std::move(couples);
    }

private:
    std::vector<CollisionCircle>& circles;
    std::vector<ProposalSum> proposals;
    std::vector<CircleCouple> couples;
};

}  // namespace

std::vector<CircleCouple> SeparateCircles(std::vector<CollisionCircle>& circles) {
    const CircleBroadPhase broadPhase(circles);
    SeparationPass pass(circles);
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < circles.size(); ++i) {
        broadPhase.GetLaterCandidates(i, candidates);
        for (std::size_t j : candidates) {
            pass.TestPair(i, j);
        }
    }
    return pass.Resolve();
}

std::vector<CircleCouple> SeparateCirclesAllPairs(std::vector<CollisionCircle>& circles) {
    SeparationPass pass(circles);
    for (std::size_t i = 0; i + 1 < circles.size(); ++i) {
        for (std::size_t j = i + 1; j < circles.size(); ++j) {
            pass.TestPair(i, j);
        }
    }
    return pass.Resolve();
}
