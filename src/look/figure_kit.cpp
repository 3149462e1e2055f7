/*
 * Composes pictures of figures as SVG text from a folder of JSON tables and SVG pieces. Each call
 * makes a Composer for one kind, which picks the view and pose of a frame, strings together the
 * pieces in the skeleton's drawing order, moves each with its joint and puts colours in place of
 * tokens. Pose must run before anything is drawn, since the drawing methods read the view, pose
 * and mirroring it stores. Tables and pieces are read on first use and shared by later calls.
 * Standard exceptions on the way reach the caller as a runtime_error that names the figure.
 */
#include "look/figure_kit.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace quorvane {
namespace {

using Json = nlohmann::json;

/// The shapes of one piece, by the id of their group.
using Piece = std::map<std::string, std::string>;

// A run is 4 frames and a row is 4 runs, so a row, which has one facing, takes 16 frame numbers.
constexpr int kFramesPerAnimation = 4;
constexpr int kAnimationsPerFacing = 4;
// In the order of the sheet's rows. The names are also the keys of the skeleton's "facings" table.
constexpr std::array kFacings{"down", "left", "right", "up"};

/// The animations of one facing in the sheet's first half, then in its second. The two runs of frames that
/// are never shown stand idle.
constexpr std::array<std::string_view, 8> kAnimations{"idle",   "idle", "run",  "attack",
                                                      "defend", "hit",  "idle", "death"};

std::ifstream Open(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return file;
}

Json ReadTable(const std::filesystem::path& path) { return Json::parse(Open(path)); }

Piece ReadPiece(const std::filesystem::path& path) {
    constexpr std::string_view kOpening = "<g id=\"";
    Piece piece;
    // Null until the first group opens, so lines before it are dropped.
    std::string* shapes = nullptr;
    std::ifstream file = Open(path);
    for (std::string line; std::getline(file, line);) {
        // The file is read by its line layout, not as XML: a group must open at the very start of
        // a line with its id first, and its shapes must be indented. A closing tag at the start of
        // a line matches neither case and is skipped.
        if (line.starts_with(kOpening)) {
            line.erase(0, kOpening.size());
            shapes = &piece[line.substr(0, line.find('"'))];
        } else if (shapes && line.starts_with(' ')) {
            *shapes += line;
        }
    }
    if (piece.empty()) throw std::runtime_error(fmt::format("{} holds no drawing", path.string()));
    return piece;
}

/// The table's own entry for the key, or else the one that serves for any.
const Json& OwnOrAny(const Json& table, const std::string& key) {
    // A table with neither the key nor "any" makes `at` throw.
    return table.at(table.contains(key) ? key : "any");
}

/// Applies `mix` to each channel of two "#RRGGBB" colours.
template <typename Mix>
std::string Blend(const std::string& first, const std::string& second, Mix mix) {
    std::string blend = "#";
    // The positions of the red, green and blue pairs after the "#".
    for (const std::size_t at : {1u, 3u, 5u}) {
        const auto channel = [at](const std::string& colour) {
            return static_cast<double>(std::stoi(colour.substr(at, 2), nullptr, 16));
        };
        // Padded to two digits, so 5 becomes 05 and the colour keeps its length. `mix` must stay
        // within 0 to 255.
        blend += fmt::format("{:02X}", std::lround(mix(channel(first), channel(second))));
    }
    return blend;
}

/// Where a joint stands in relation to its parent.
struct Placement {
    double x = 0;
    double y = 0;
    double angle = 0;
    double flip = 1;
    double scale = 1;

    /// Adds what a build or a pose says of the joint.
    void Adjust(const Json& changes, const std::string& joint) {
        // A change lists angle, x, y and perhaps scale, whereas the skeleton's rest position
        // starts with x and y. Offsets and angles add up, while scales multiply: 1.5 from the
        // build and 0.5 from the pose give 0.75. A joint that is not mentioned stays as it was.
        const auto change = changes.find(joint);
        if (change == changes.end()) return;
        angle += change->at(0).get<double>();
        x += change->at(1).get<double>();
        y += change->at(2).get<double>();
        if (change->size() > 3) scale *= change->at(3).get<double>();
    }
};

/// The opening tag of a picture that shows `box` at `scale` screen units to one of the kit's.
std::string RootTag(const Json& box, double scale) {
    // A box 40 wide at scale 2 gives a picture 80 wide whose viewBox is still 40, so the shapes
    // keep the kit's own units.
    const auto [x, y, width, height] = box.get<std::array<double, 4>>();
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:g}" height="{:g}" viewBox="{:g} {:g} {:g} {:g}">)",
        width * scale, height * scale, x, y, width, height);
}

/// Runs `compose`, turning a fault in the kit's tables into the error that callers expect.
template <typename Compose>
std::string Guarded(std::string_view kind, Compose compose) {
    try {
        // The Composer is built inside this call as well, so an unknown kind is reported in the
        // same way as a bad frame.
        return compose();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("figure {}: {}", kind, error.what()));
    }
}

}  // namespace

/// The kit's files. What has been read never changes or moves, so it is used outside the lock.
class FigureKit::Files {
public:
    explicit Files(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const Json& Table(const std::string& name) { return Cached(tables_, name + ".json", ReadTable); }

    const Piece& PieceOf(const std::string& slot, const std::string& name) {
        return Cached(pieces_, fmt::format("{}/{}.svg", slot, name), ReadPiece);
    }

private:
    template <typename Content, typename Read>
    const Content& Cached(std::map<std::string, Content>& cache, const std::string& file, Read read) {
        // Held during the read too, so two threads cannot load the same file twice. The reference
        // returned stays good after unlocking because a std::map does not move its entries when it
        // grows.
        const std::scoped_lock lock(mutex_);
        auto entry = cache.find(file);
        // If the read throws, nothing is stored and the next request tries the file again.
        if (entry == cache.end()) entry = cache.emplace(file, read(folder_ / file)).first;
        return entry->second;
    }

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::map<std::string, Json> tables_;
    std::map<std::string, Piece> pieces_;
};

/// Makes one picture of one kind.
class FigureKit::Composer {
public:
    // The two tables are held by reference to the cache, but the recipe is copied, as Portrait
    // removes entries from it.
    Composer(Files& files, std::string_view kind)
        : files_(files),
          skeleton_(files.Table("skeleton")),
          palette_(files.Table("palette")),
          recipe_(files.Table("recipes").at(std::string(kind))) {}

    std::string Frame(int index) {
        Pose(index);
        const double scale = skeleton_.at("pixelsPerUnit").get<double>() * recipe_.value("size", 1.0);
        // The shadow goes into the opening, ahead of the group that Picture mirrors and outlines,
        // so it gets neither treatment.
        return Picture(RootTag(skeleton_.at("canvas"), scale) + Shapes("ground", "shadow", ""));
    }

    std::string Portrait() {
        Pose(0);
        // Without these entries the build falls back to "normal" and the weapon and off slots name
        // no piece, unless the pose brings one. The recipe's size is not applied either, as the
        // scale below is 1.
        for (const char* left : {"build", "weapon", "off"}) recipe_.erase(left);
        return Picture(RootTag(recipe_.value("portrait", skeleton_.at("portrait")), 1));
    }

private:
    /// Takes the view and the pose of a frame.
    void Pose(int index) {
        const std::string attack = recipe_.at("attack");
        const bool totem = attack == "pulse";
        // A kind whose attack is "pulse" has its own frame count and plays its attack in every
        // run.
        if (index < 0 || index >= (totem ? kTotemFrames : kFigureFrames)) {
            throw std::out_of_range(fmt::format("no frame {}", index));
        }
        // Frame 70 is run 17, which lies in row 4 and so in the second half. Row 4 % 4 faces down,
        // and entry 1 * 4 + 17 % 4 = 5 of kAnimations is "hit".
        const auto frame = static_cast<std::size_t>(index);
        const std::size_t run = frame / kFramesPerAnimation;
        const std::size_t row = run / kAnimationsPerFacing;
        const std::size_t half = row / kFacings.size();
        std::string animation(totem ? "attack"
                                    : kAnimations[half * kAnimationsPerFacing + run % kAnimationsPerFacing]);
        // Attacks are stored per style, under keys such as "attack-pulse".
        if (animation == "attack") animation += "-" + attack;

        const Json& facing = skeleton_.at("facings").at(kFacings[row % kFacings.size()]);
        // A facing names a view and a horizontal factor, so that two facings can share one
        // drawing, mirrored.
        view_ = facing.at(0);
        mirror_ = facing.at(1);
        const Json& poses = OwnOrAny(files_.Table("poses").at(animation), view_);
        // A short list of poses repeats: with two, the four frames of a run show 0, 1, 0, 1.
        pose_ = poses.at(frame % poses.size());
    }

    /// The body is drawn twice: the first copy's thick stroke makes the heavy silhouette.
    std::string Picture(const std::string& opening) const {
        std::string body;
        // Later layers cover earlier ones, and the order depends on the view.
        for (const Json& layer : skeleton_.at("order").at(view_)) body += Layer(layer);
        const Json& outline = skeleton_.at("outline");
        // The opening is painted apart from the body because it stays outside the mirrored group.
        // The body is painted once and inserted twice, through the two uses of {4}.
        return Paint(opening) +
               fmt::format(R"svg(<g transform="scale({0} 1)" stroke="{1}" stroke-linejoin="round" )svg"
                           R"(stroke-linecap="round"><g stroke-width="{2:g}">{4}</g>)"
                           R"(<g stroke-width="{3:g}">{4}</g></g></svg>)",
                           mirror_, Colour("ink"), outline.at("outer").get<double>(),
                           outline.at("inner").get<double>(), Paint(body));
    }

    /// Draws one entry of the order: "slot@joint" or "slot@joint:rear".
    std::string Layer(const std::string& entry) const {
        // An entry such as "weapon@hand:rear" gives the slot "weapon", the joint "hand" and the
        // depth "-rear". Without a colon the length passed to the last substr is huge, and substr
        // then stops at the end of the text.
        const std::size_t at = entry.find('@');
        const std::size_t colon = entry.find(':');
        const std::string slot = entry.substr(0, at);
        const std::string name = PieceName(slot);
        if (name.empty()) return {};
        const std::string shapes = Shapes(slot, name, colon == std::string::npos ? "" : "-rear");
        if (shapes.empty()) return {};
        return fmt::format(R"(<g transform="{}">{}</g>)", Transform(entry.substr(at + 1, colon - at - 1)),
                           shapes);
    }

    /// A pose may bring an effect or change the face, but gives no face to a kind that has none.
    std::string PieceName(const std::string& slot) const {
        // The pose keeps joint changes as arrays under the same kind of key, so only a string is
        // taken as the name of a piece.
        const auto posed = pose_.find(slot);
        const bool changed =
            posed != pose_.end() && posed->is_string() && (slot != "face" || recipe_.contains(slot));
        return changed ? posed->get<std::string>() : recipe_.value(slot, "");
    }

    std::string Shapes(const std::string& slot, const std::string& name, const std::string& depth) const {
        const Piece& piece = files_.PieceOf(slot, name);
        // The exact view is preferred, then "any" at the same depth. A missing rear group is not
        // replaced by the front one; the empty result makes Layer skip the piece.
        auto group = piece.find(view_ + depth);
        if (group == piece.end()) group = piece.find("any" + depth);
        return group == piece.end() ? "" : group->second;
    }

    std::string Transform(const std::string& joint) const {
        const auto [x, y, angle, flip] =
            skeleton_.at("rest").at(view_).at(joint).get<std::array<double, 4>>();
        // Starts from the rest position in this view, then adds the build's changes and the
        // pose's.
        Placement place{.x = x, .y = y, .angle = angle, .flip = flip};
        place.Adjust(skeleton_.at("builds").at(recipe_.value("build", "normal")), joint);
        place.Adjust(pose_, joint);
        const std::string parent = skeleton_.at("parent").value(joint, "");
        // SVG applies the rightmost step first: rotate, scale, move, then whatever the parents do.
        // The recursion ends at a joint without a parent, so the parent table must not form a
        // loop. A flip of -1 at scale 1.5 gives scale(-1.5 1.5), turning only the width.
        return fmt::format("{}translate({:g} {:g}) scale({:g} {:g}) rotate({:g})",
                           parent.empty() ? "" : Transform(parent) + " ", place.x, place.y,
                           place.flip * place.scale, place.scale, place.angle);
    }

    /// Replaces every {token} by its colour.
    std::string Paint(const std::string& shapes) const {
        std::map<std::string, std::string> colours;
        std::string painted;
        std::size_t done = 0;
        // Any brace opens a token, so shapes cannot contain braces for another purpose.
        for (std::size_t open = shapes.find('{'); open != std::string::npos; open = shapes.find('{', done)) {
            const std::size_t close = shapes.find('}', open);
            if (close == std::string::npos) throw std::invalid_argument("a colour token is not closed");
            // A token that occurs many times is worked out once, as `fresh` is true only at its
            // first insertion.
            const auto [colour, fresh] = colours.try_emplace(shapes.substr(open + 1, close - open - 1));
            if (fresh) colour->second = Colour(colour->first);
            painted.append(shapes, done, open - done).append(colour->second);
            done = close + 1;
        }
        return painted.append(shapes, done);
    }

    std::string Colour(const std::string& token) const {
        if (token == "ink") return palette_.at("ink");
        // The last sign is stripped first and the rest is looked up again, so signs can be
        // stacked: "skin-+" is the light tone of the shaded skin.
        if (token.ends_with('-')) return Shade(token.substr(0, token.size() - 1));
        if (token.ends_with('+')) return Light(token.substr(0, token.size() - 1));
        const Json& own = recipe_.at("colours");
        // The recipe's own colour wins over the default; a token in neither throws.
        return (own.contains(token) ? own : palette_.at("defaults")).at(token);
    }

    std::string Shade(const std::string& token) const {
        // Multiplies channel by channel, so a shade of 255 leaves a channel unchanged, and 200
        // under a shade of 128 becomes 100.
        return Blend(Colour(token), OwnOrAny(palette_.at("shade"), token),
                     [](double base, double shade) { return base * shade / 255; });
    }

    std::string Light(const std::string& token) const {
        const Json& light = palette_.at("light");
        // The share of the way towards the light colour: at 0.25, a channel of 100 lit by 255
        // becomes 139.
        const double amount = OwnOrAny(light.at("amount"), token);
        return Blend(Colour(token), light.at("colour"),
                     [amount](double base, double lit) { return std::lerp(base, lit, amount); });
    }

    Files& files_;
    const Json& skeleton_;
    const Json& palette_;
    Json recipe_;
    Json pose_;
    // Chosen by Pose; it selects the drawing order, the rest positions and the groups within the
    // pieces.
    std::string view_;
    int mirror_ = 1;
};

FigureKit::FigureKit(std::filesystem::path folder) : files_(std::make_unique<Files>(std::move(folder))) {}

// Defined here because the unique_ptr needs the complete Files type to destroy it.
FigureKit::~FigureKit() = default;

std::string FigureKit::Frame(std::string_view kind, int index) const {
    // Each call has a Composer of its own, so calls share nothing but the files.
    return Guarded(kind, [&] { return Composer(*files_, kind).Frame(index); });
}

std::string FigureKit::Portrait(std::string_view kind) const {
    return Guarded(kind, [&] { return Composer(*files_, kind).Portrait(); });
}

}  // namespace quorvane
