/*
 * Turns a `clip` statement into evenly spaced poses for the nodes that it moves. Each motion line
 * becomes a function of time, which is sampled and then combined with the poses gathered so far:
 * positions and rotations add up, scales multiply. Several lines can therefore move the same node.
 * Events go beside the samples, with their times in seconds.
 */
#include "bake/model/clip_reader.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/constants.hpp>

namespace Bake::Models {
namespace {

using glm::vec3;

constexpr float samplesPerSecond = 30.f;
// Indices into a Pose, so they must keep its order. The rows of names in ReadChannel follow it
// too.
constexpr int positionChannel = 0, rotationChannel = 1, scaleChannel = 2;

/// The value of a motion at a fraction of the clip.
using Motion = std::function<vec3(float)>;

// The part of the pose that a motion changes, with a mask of 1 for each axis it touches and 0 for
// the others.
struct Channel {
    int index;
    vec3 mask;
};

Channel ReadChannel(Arguments& arguments) {
    constexpr std::string_view names[3][4] = {
        {"x", "y", "z", "pos"}, {"rx", "ry", "rz", "rot"}, {"sx", "sy", "sz", "scale"}};
    const std::string name = arguments.Value("a channel");
    // The row gives the part of the pose and the column the axis: `ry` gives index 1 and the mask
    // (0, 1, 0), a column of the identity matrix. The fourth word of a row covers all three axes.
    for (int index = 0; index < 3; ++index)
        for (int axis = 0; axis < 4; ++axis)
            if (name == names[index][axis]) return {index, axis == 3 ? vec3(1.f) : glm::mat3(1.f)[axis]};
    arguments.Fail("'" + name + "' is not one of: x y z pos rx ry rz rot sx sy sz scale");
}

Motion ReadKeys(Arguments& arguments) {
    const bool linear = arguments.Flag("linear");
    std::vector<std::pair<float, vec3>> keys;
    while (const auto word = arguments.NextValue()) {
        const auto parts = SplitAt(*word, ':');
        if (parts.size() != 2) arguments.Fail("a key is written time:value");
        const float time = arguments.Number(parts[0]);
        // Strictly rising times let the search below stop at the first later key, and keep its
        // division away from 0.
        if (time < 0.f || time > 1.f || (!keys.empty() && time <= keys.back().first))
            arguments.Fail("the times of keys are rising fractions of the clip, 0 to 1");
        keys.emplace_back(time, arguments.Vector(parts[1]));
    }
    if (keys.empty()) arguments.Fail("'key' needs keys");

    return [keys, linear](float time) {
        // Before the first key its value holds, and after the last key that one's. With the keys
        // 0:0 and 0.5:10, time 0.125 gives t = 0.25, so 2.5 when linear and about 1.56 when
        // smoothed.
        const auto next = std::ranges::find_if(keys, [&](const auto& key) { return key.first > time; });
        if (next == keys.begin()) return next->second;
        const auto& [fromTime, from] = *(next - 1);
        if (next == keys.end()) return from;
        const float t = (time - fromTime) / (next->first - fromTime);
        return glm::mix(from, next->second, linear ? t : glm::smoothstep(0.f, 1.f, t));
    };
}

Motion ReadMotion(Arguments& arguments, Channel channel) {
    const std::string& verb = arguments.Verb();
    if (verb == "key") return ReadKeys(arguments);

    // The value that changes nothing, since AddMotion multiplies scales and adds the rest.
    const vec3 neutral(channel.index == scaleChannel ? 1.f : 0.f);
    const vec3 amount = arguments.Vector(arguments.Value("an amount"));
    if (verb == "hold") return [=](float) { return amount; };
    if (verb == "spin") return [=](float time) { return neutral + amount * time; };

    // Radians over the whole clip. With two cycles a swing first peaks at 1/8 of the clip. A
    // bounce halves the angle, because the absolute sine has two humps per turn: one cycle gives
    // one hop, highest at the middle.
    const float turn = arguments.NumberOption("cycles", 1.f) * glm::two_pi<float>();
    const vec3 middle = arguments.VectorOption("around", neutral);
    if (verb == "swing") return [=](float time) { return middle + amount * std::sin(time * turn); };
    if (verb == "bounce") return [=](float time) { return middle + amount * std::abs(std::sin(time * turn / 2.f)); };
    arguments.Fail("'" + verb + "' is not one of: key hold swing bounce spin event");
}

/// The nodes that a list of patterns names, in the order of the list.
std::vector<int> FindNodes(Arguments& arguments, const Model& model) {
    std::vector<int> found;
    const std::string patterns = arguments.Value("nodes");
    for (const std::string_view pattern : SplitAt(patterns, ',')) {
        const size_t before = found.size();
        // Starts after the model's own object, which no pattern can name. A node that fits two
        // patterns is listed twice and gets the motion twice.
        for (int node = 1; node < int(model.nodes.size()); ++node)
            if (Matches(model.nodes[node].name, pattern)) found.push_back(node);
        if (found.size() == before) arguments.Fail(fmt::format("{} has no node '{}' so far", model.name, pattern));
    }
    return found;
}

/// The node whose name has an L in place of this one's last R.
int LeftTwin(const Arguments& arguments, const Model& model, int node) {
    std::string name = model.nodes[node].name;
    // Searching from the end spares a capital R earlier in the name: `RearLegR` gives `RearLegL`.
    const size_t side = name.rfind('R');
    if (side != name.npos) name[side] = 'L';
    const auto twin = std::ranges::find(model.nodes, name, &Node::name);
    if (side == name.npos || twin == model.nodes.end()) arguments.Fail(model.nodes[node].name + " has no left twin");
    return int(twin - model.nodes.begin());
}

void AddMotion(Arguments& arguments, const Model& model, float unit, Clip& clip) {
    const bool mirror = arguments.Flag("mirror");
    const float phase = arguments.NumberOption("phase", 0.f), lag = arguments.NumberOption("lag", 0.f);
    const std::vector<int> nodes = FindNodes(arguments, model);
    const Channel channel = ReadChannel(arguments);
    const Motion motion = ReadMotion(arguments, channel);
    // Delayed keys of a looping clip wrap round. Without a loop, the first key's value holds until
    // the delay is over.
    const bool wraps = clip.loop && arguments.Verb() == "key";

    // At least 30 steps a second up to 20 seconds, then a fixed 600. Multiples of 20 put every
    // twentieth of the clip exactly on a sample: a length of 1.5 gives 45, rounded up to 60.
    const int steps = std::clamp(int(std::ceil(clip.length * samplesPerSecond / 20.f)) * 20, 40, 600);
    const auto apply = [&](int node, float delay, vec3 sign) {
        // The first motion of a node starts from its rest pose, and later ones build on what is
        // there. The count depends on the clip's length alone, so it fits for all of them.
        auto& samples = clip.samples.try_emplace(node, steps + 1, RestPose(model.nodes[node])).first->second;
        for (int i = 0; i <= steps; ++i) {
            const float time = float(i) / float(steps) - delay;
            // Without a delay the time stays as it is, because fract would turn the final 1 into 0
            // and end the clip on its first key.
            const vec3 value = motion(wraps && delay != 0.f ? glm::fract(time) : time);
            vec3& target = samples[i][channel.index];
            if (channel.index == scaleChannel)
                target *= glm::mix(vec3(1.f), value, channel.mask);
            else
                target += value * channel.mask * sign * (channel.index == positionChannel ? unit : 1.f);
        }
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        const float delay = phase + lag * float(i);
        apply(nodes[i], delay, vec3(1.f));
        // Reflection across x turns the x of a position round, but for rotations it is y and z
        // that change sign. Scales ignore the sign.
        const vec3 mirrored = channel.index == rotationChannel ? vec3(1, -1, -1) : vec3(-1, 1, 1);
        if (mirror) apply(LeftTwin(arguments, model, nodes[i]), delay, mirrored);
    }
}

}  // namespace

Clip ReadClip(const Line& line, const Model& model, const Variables& variables, Dice& dice, float unit) {
    Arguments header(line, variables, dice);
    Clip clip{.name = "", .loop = header.Flag("loop")};
    clip.name = header.Value("a name");
    clip.length = header.Number(header.Value("a length in seconds"));
    // Samples and events are placed by fractions of the length, so it has to be a real span.
    if (clip.length <= 0.f) line.Fail("a clip's length must be above 0");
    header.End();

    for (const Line& child : line.children) {
        Arguments arguments(child, variables, dice);
        if (arguments.Verb() == "event") {
            const float time = arguments.Number(arguments.Value("a time"));
            if (time < 0.f || time > 1.f) child.Fail("the time of an event is a fraction of the clip, 0 to 1");
            // Written as a fraction but kept in seconds: 0.5 in a clip of 3 seconds becomes 1.5.
            // Events may share a time.
            clip.events.emplace(time * clip.length, arguments.Value("a name"));
        } else {
            AddMotion(arguments, model, unit, clip);
        }
        arguments.End();
    }
    return clip;
}

bool Matches(const std::string& name, std::string_view patterns) {
    return std::ranges::any_of(SplitAt(patterns, ','), [&](std::string_view pattern) {
        // fnmatch gives 0 for a match, and it needs terminated strings, hence the copy of the
        // pattern.
        return fnmatch(std::string(pattern).c_str(), name.c_str(), 0) == 0;
    });
}

}  // namespace Bake::Models
