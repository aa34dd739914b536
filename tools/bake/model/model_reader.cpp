/*
 * Runs the tree of source lines like a small program and collects the models that it builds.
 * Shapes and models are stored by name; a model's body runs at once, a shape's when something uses
 * it. Each block works on its own copy of a context, so settings, variables and the frame pass
 * down to the lines inside and end with the block. Nodes, clips and triangles all go into the one
 * model under construction, which makes the order of lines matter: a clip finds only the nodes
 * above it.
 */
#include "bake/model/model_reader.h"

#include <algorithm>
#include <glm/gtx/euler_angles.hpp>

#include "bake/model/clip_reader.h"
#include "bake/model/paint.h"

namespace Bake::Models {
namespace {

using glm::mat4;
using glm::vec3;

// Limits how deeply definitions may use each other, which stops a shape that uses itself. Groups
// and nodes do not count.
constexpr int maxDepth = 24;

/// Everything that a block hands down to the lines under it.
struct Context {
    Variables variables{};
    Style style{};
    float unit = 1.f;      ///< Metres.
    mat4 toModel{1.f};     ///< In metres.
    // Kept beside the matrix, because a matrix alone does not tell which axes were turned round.
    // AddNode needs to know.
    vec3 mirrors{1.f};     ///< -1 for each axis that is mirrored.
    std::string suffix{};  ///< Tells the nodes of mirrored and repeated copies apart.
    // Index of the node that receives triangles and becomes the parent of new nodes; 0 is the
    // model's own object.
    int node = 0;
    // 1 in the body of the model itself, and one more inside each definition used.
    int depth = 0;
    bool borrowed = false;  ///< Nodes are mere groups and clips are left out, so that their names cannot clash.

    mat4 Translation(vec3 offset) const { return glm::translate(mat4(1.f), offset * unit); }
};

/// Takes `at`, `rot`, `scale` and `pivot`, and moves the context's frame. Gives the pivot in that frame.
vec3 Place(Arguments& arguments, Context& context) {
    const vec3 at = arguments.VectorOption("at", vec3(0.f)), pivot = arguments.VectorOption("pivot", vec3(0.f));
    const mat4 rotation = EulerMatrix(arguments.VectorOption("rot", vec3(0.f)));
    const vec3 scale = arguments.VectorOption("scale", vec3(1.f));
    // A flattened axis would leave AddNode no direction to normalise.
    if (scale.x * scale.y * scale.z == 0.f) arguments.Fail("a scale cannot be 0");
    // Read from right to left: the pivot moves to the origin, then come scale and rotation, then
    // the way back plus `at`. The pivot itself thus moves by `at` alone. With pivot (0, 2, 0) and
    // half a turn about z, the point (0, 3, 0) lands on (0, 1, 0).
    context.toModel *= context.Translation(at + pivot) * glm::scale(rotation, scale) * context.Translation(-pivot);
    context.mirrors *= glm::sign(scale);
    return pivot;
}

// Whatever the line leaves out keeps the value of the `icon` passed in. `off` gives no icon and
// skips the rest.
std::optional<Icon> ReadIcon(Arguments& arguments, Icon icon) {
    if (arguments.Flag("off")) return std::nullopt;
    icon.only |= arguments.Flag("only");
    icon.path = arguments.NextValue().value_or(icon.path);
    if (const auto text = arguments.Option("size")) {
        // A single number serves as both width and height, since it is the front and the back of
        // the list.
        const auto size = arguments.Numbers(*text, 1, 2);
        if (std::ranges::min(size) < 8.f || std::ranges::max(size) > 2048.f) arguments.Fail("size must be 8 to 2048");
        icon.width = int(size.front());
        icon.height = int(size.back());
    }
    icon.view = arguments.VectorOption("view", icon.view);
    icon.zoom = arguments.NumberOption("zoom", icon.zoom);
    icon.outline = arguments.NumberOption("outline", icon.outline);
    icon.ink = arguments.ColorOption("ink").value_or(icon.ink);
    return icon;
}

// Holds the state of one reading: the definitions so far, the model being built and the dice.
class Reader {
public:
    std::vector<Model> Read(const std::vector<Line>& lines) {
        std::vector<Model> models;
        std::optional<Icon> icon;
        Context context;
        for (const Line& line : lines) {
            Arguments arguments(line, context.variables, dice);
            if (arguments.Verb() == "model" || arguments.Verb() == "shape") {
                const std::string name = arguments.Value("a name");
                // Stored before the body runs, together with the unit in force at this line. A
                // name that was borrowed above counts as taken.
                if (!definitions.try_emplace(name, line, context).second) line.Fail(name + " is defined twice");
                if (arguments.Verb() == "shape") continue;
                // Seeding by name keeps the rolls of one model independent of the models above it.
                dice = Dice(name);
                // Node 0 is the model's own object and bears its name. The icon is the one set by
                // the last `icon` line above.
                model = {.name = name, .nodes = {Node{.name = name}}, .icon = icon};
                RunDefinition(definitions.at(name), {}, context);
                models.push_back(std::move(model));
            } else if (arguments.Verb() == "borrow") {
                arguments.End();
                Borrow(line.children, context);
            } else if (arguments.Verb() == "icon") {
                // Starts from the defaults, so a second `icon` line replaces the first entirely
                // instead of adding to it.
                icon = ReadIcon(arguments, {});
                arguments.End();
            } else if (!RunSetting(arguments, context)) {
                line.Fail("'" + arguments.Verb() + "' must be indented under a model or a shape");
            }
        }
        return models;
    }

private:
    struct Definition {
        Definition(const Line& line, const Context& context)
            : line(line), unit(context.unit), borrowed(context.borrowed) {}

        // Refers into the tree passed to Read, which has to outlive the definitions.
        const Line& line;
        float unit;
        bool borrowed;
    };

    /// Takes other files' models as shapes. They may include the same shapes, so the first of a name holds.
    void Borrow(const std::vector<Line>& lines, Context& context) {
        // Each borrowed definition remembers its own unit, so the borrower's can be put back
        // afterwards. Variables and style set by the borrowed lines remain.
        const float unit = context.unit;
        context.borrowed = true;
        for (const Line& line : lines) {
            Arguments arguments(line, context.variables, dice);
            if (arguments.Verb() == "model" || arguments.Verb() == "shape")
                definitions.try_emplace(arguments.Value("a name"), line, context);
            else
                RunSetting(arguments, context);
        }
        context.unit = unit;
        context.borrowed = false;
    }

    // Changes the context for the lines that follow. For any other verb it returns false before
    // taking an argument, so the caller can go on with the same arguments.
    bool RunSetting(Arguments& arguments, Context& context) {
        const std::string& verb = arguments.Verb();
        if (verb == "color" || verb == "let") {
            for (const auto& [name, value] : arguments.RemainingOptions())
                context.variables[name] = arguments.NumberOrColor(value);
        } else if (verb == "unit") {
            context.unit = arguments.Number(arguments.Value("a length in metres"));
            if (context.unit <= 0.f) arguments.Fail("the unit must be above 0");
        } else if (verb == "shade") {
            context.style.shade = arguments.Number(arguments.Value("an amount"));
        } else if (verb == "texture") {
            context.style.texture = arguments.Value("a resource path");
            const auto tiles = arguments.Numbers(arguments.Option("tiles").value_or("1"), 1, 2);
            context.style.tiles = {tiles.front(), tiles.back()};
            // Assigned even when `from` is absent, or the source of an earlier texture would stay
            // with the new one.
            context.style.textureSource = arguments.Option("from").value_or("");
        } else {
            return false;
        }
        arguments.End();
        return true;
    }

    /// Runs the body of a model or shape with its own defaults, overridden by `given`.
    void RunDefinition(const Definition& definition, const Variables& given, Context context) {
        // The context is the user's, passed by value: its variables are visible in the body, and
        // changes made here do not flow back.
        if (++context.depth > maxDepth) definition.line.Fail("shapes use each other without end");
        // Numbers in the body count in the unit where it was written. The frame is in metres, so
        // definitions of different units fit together.
        context.unit = definition.unit;
        // Once inside something borrowed, whatever it uses in turn is treated as borrowed as well.
        context.borrowed |= definition.borrowed;
        // Given values go in before the header is read, so that a default which refers to one of
        // them sees the new value.
        for (const auto& [name, value] : given) context.variables[name] = value;
        Arguments header(definition.line, context.variables, dice);
        header.Value("a name");
        for (const auto& [name, value] : header.RemainingOptions())
            if (!given.contains(name)) context.variables[name] = header.NumberOrColor(value);
        header.End();
        RunBlock(definition.line.children, std::move(context));
    }

    void RunBlock(const std::vector<Line>& lines, Context context) {
        for (const Line& line : lines) {
            Arguments arguments(line, context.variables, dice);
            if (RunSetting(arguments, context)) continue;
            if (arguments.Verb() == "icon") {
                // Builds on the icon that the model has already. In a shape the line is still
                // read, but its result is dropped.
                const auto icon = ReadIcon(arguments, model.icon.value_or(Icon()));
                if (context.depth == 1) model.icon = icon;
                arguments.End();
            } else if (arguments.Verb() == "clip") {
                if (context.borrowed) continue;
                Clip clip = ReadClip(line, model, context.variables, dice, context.unit);
                // The later clip of a name wins, so a model can replace one that came with a model
                // it uses.
                std::erase_if(model.clips, [&](const Clip& other) { return other.name == clip.name; });
                model.clips.push_back(std::move(clip));
            } else {
                RunCopies(line, context);
            }
        }
    }

    /// Runs a statement once for each copy that its `repeat` and `mirror` ask for.
    void RunCopies(const Line& line, const Context& outer) {
        // The first of two readings of the line, for the copying options alone and with the outer
        // variables. A count of 0 makes no copies.
        Arguments copying(line, outer.variables, dice);
        const int count = copying.CountOption("repeat", 1, 0, 4096);
        const std::string counter = copying.Option("index").value_or("i");
        const vec3 step = copying.VectorOption("step", vec3(0.f)), turn = copying.VectorOption("turn", vec3(0.f));
        const std::string axes = copying.Flag("mirror") ? "x" : copying.Option("mirror").value_or("");
        if (axes.find_first_not_of("xyz") != axes.npos || axes.size() > 3) line.Fail("mirror takes x, y and z");
        // `repeat=1` differs from no repeat: it sets the counter and adds a 0 to the names of
        // nodes.
        const bool repeated = std::ranges::any_of(line.words, [](auto& word) { return word.starts_with("repeat="); });

        // Each bit of `flips` stands for one letter of `axes`. With `mirror=xz` the passes are
        // neither, x, z and both, so `repeat=3` beside it makes 12 copies.
        for (unsigned flips = 0; flips < 1u << axes.size(); ++flips) {
            for (int i = 0; i < count; ++i) {
                Context context = outer;
                if (repeated) {
                    context.variables[counter] = float(i);
                    context.suffix += std::to_string(i);
                }
                Mirror(axes, flips, context);
                // Counted from the outer frame, not from the previous copy: with a step of 3, copy
                // 2 stands at 6. It follows the mirroring, so flipped copies step the opposite
                // way.
                context.toModel *= context.Translation(step * float(i)) * EulerMatrix(turn * float(i));

                // The line is read anew for each copy, as its values may depend on the counter.
                // The copying options are taken again and dropped, or `use` would pass them to the
                // shape as variables.
                Arguments arguments(line, context.variables, dice);
                for (const char* key : {"repeat", "index", "step", "turn", "mirror"}) arguments.Option(key);
                arguments.Flag("mirror");
                Run(line, arguments, context);
                arguments.End();
            }
        }
    }

    static void Mirror(const std::string& axes, unsigned flips, Context& context) {
        constexpr const char* sideNames[] = {"RL", "UD", "FB"};
        // Going from z to x puts the R or L last: `Leg` with `mirror=xz` gives LegFR, LegFL, LegBR
        // and LegBL. LeftTwin in the clip reader looks for that last R.
        for (int axis = 2; axis >= 0; --axis) {
            const size_t at = axes.find(char('x' + axis));
            if (at == axes.npos) continue;
            const bool flipped = flips >> at & 1;
            context.suffix += sideNames[axis][flipped];
            if (!flipped) continue;
            // Negating a column turns the local axis round, so everything placed later in this
            // frame is reflected with it.
            context.toModel[axis] *= -1.f;
            context.mirrors[axis] *= -1.f;
        }
    }

    void Run(const Line& line, Arguments& arguments, Context& context) {
        const std::string& verb = arguments.Verb();
        if (verb == "group" || (verb == "node" && context.borrowed)) {
            // The name is taken but not used, as the node serves as a plain group here.
            if (verb == "node") arguments.Value("a name");
            Place(arguments, context);
            RunBlock(line.children, context);
        } else if (verb == "node") {
            AddNode(arguments, context);
            RunBlock(line.children, context);
        } else if (verb == "use") {
            const std::string name = arguments.Value("the name of a shape or a model");
            if (!definitions.contains(name)) line.Fail(name + " is not defined above");
            // Takes the placing options first, so that the remaining ones are the shape's
            // variables.
            Place(arguments, context);
            Variables given;
            for (const auto& [key, value] : arguments.RemainingOptions()) given[key] = arguments.NumberOrColor(value);
            RunDefinition(definitions.at(name), given, context);
        } else {
            const Paint paint(arguments, context.style);
            vec3 position(0.f);
            const Solid solid = ReadSolid(arguments, line, dice, position);
            // The solid's own position comes before Place, so `pivot` and `rot` count from there.
            context.toModel *= context.Translation(position);
            Place(arguments, context);
            // The solid is measured in units and the frame in metres; this last scaling joins the
            // two.
            paint.Apply(solid, glm::scale(context.toModel, vec3(context.unit)), dice, model.nodes[context.node]);
        }
    }

    void AddNode(Arguments& arguments, Context& context) {
        Node node{.name = arguments.Value("a name") + context.suffix, .parent = context.node};
        // The search skips the model's own object, so a node may bear the model's name. Other
        // names must differ, because clips and the JSON tracks find nodes by them.
        if (std::ranges::find(model.nodes.begin() + 1, model.nodes.end(), node.name, &Node::name) != model.nodes.end())
            arguments.Fail("there is a node " + node.name + " already");

        // A node has neither scale nor mirror: those stay in its vertices.
        const vec3 pivot = Place(arguments, context);
        const mat4 frame = context.toModel * context.Translation(pivot);
        // Normalising removes the scale and the sign undoes a mirrored axis. The cross products
        // then rebuild the other two axes at right angles, so that the result is a pure rotation
        // even if the parents' scales have skewed the frame.
        const vec3 forward = glm::normalize(vec3(frame[2]) * context.mirrors.z);
        const vec3 right = glm::normalize(glm::cross(vec3(frame[1]) * context.mirrors.y, forward));
        node.rest = glm::mat3(right, glm::cross(forward, right), forward);
        node.rest[3] = frame[3];

        // From the node's space to its parent's. Without rotation, a node at x = 3 under a parent
        // at x = 1 gets the position 2.
        const mat4 local = glm::inverse(model.nodes[node.parent].rest) * node.rest;
        node.position = local[3];
        // The same order of axes as in EulerMatrix, which therefore turns these angles back into
        // this rotation.
        glm::extractEulerAngleYXZ(local, node.rotation.y, node.rotation.x, node.rotation.z);
        node.rotation = glm::degrees(node.rotation);

        // The index that the node is about to get. Lines under it now draw into it, and nodes
        // there become its children, which keeps parents ahead of them in the list.
        context.node = int(model.nodes.size());
        model.nodes.push_back(std::move(node));
    }

    std::map<std::string, Definition> definitions;
    Model model;
    // A fixed seed for the lines above the first model.
    Dice dice{0u};
};

}  // namespace

std::vector<Model> ReadModels(const std::vector<Line>& lines) {
    return Reader().Read(lines);
}

}  // namespace Bake::Models
