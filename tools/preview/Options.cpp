/*
 * Turns the command line into an Options value. Parse takes the subject and the output by
 * position, sets the plain switches itself and passes each remaining name with its value to Apply.
 * Timed options keep their text unread beside their seconds, and whoever plays them reads it later
 * with Numbers. Input that cannot be read throws std::invalid_argument.
 */
#include "Options.h"

#include <sstream>
#include <stdexcept>

namespace Preview {
namespace {

Timed TimedFrom(const std::string& text) {
    const auto at = text.rfind('@');
    if (at == std::string::npos) return {text};
    return {text.substr(0, at), Numbers(text.substr(at + 1), 1)[0]};
}

void Apply(Options& options, const std::string& name, const std::string& value) {
    if (name == "--size") {
        const auto numbers = Numbers(value, 2);
        options.size = Vec2(numbers[0], numbers[1]);
    } else if (name == "--seconds" || name == "--frames") {
        options.frames = Numbers(value);
        // Pictures are taken in one pass over a clock that only moves forward. Their file numbers
        // follow the sorted order, so "2,1" makes out-1.png the picture at 1 second.
        std::ranges::sort(options.frames);
    } else if (name == "--camera") {
        const auto numbers = Numbers(value, 4);
        options.camera = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else if (name == "--tap") {
        options.taps.push_back(TimedFrom(value));
    } else if (name == "--drag") {
        options.drags.push_back(TimedFrom(value));
    } else if (name == "--param") {
        options.parameters.push_back(TimedFrom(value));
    } else if (name == "--show") {
        options.shown.push_back(TimedFrom(value));
    } else {
        throw std::invalid_argument("There is no option " + name + ".");
    }
}

}  // namespace

const char* const Options::Usage = R"(usage: preview <scene, template or model> <out.png> [options]
The path starts inside assets/ and leaves ".yaml" out. Times are seconds; "@t" may be left out for 0.
  --size WxH               of the picture (540x960)
  --seconds S              when to take the picture (0.1)
  --frames t1,t2,...       several pictures: out-1.png, out-2.png, ...
  --tap x,y@t              a tap, in the picture's pixels from its top left
  --drag x,y,x2,y2,S@t     a finger that goes down, moves at once, and lifts S seconds later
  --show Name@t            activates the first object of that name, and those above it
  --param name=value@t     sets a parameter of the first Animator; without "=value", a trigger
  --camera pitch,yaw,distance,targetY
                           for a subject without a camera (35,180,7,0.7: from its front; the game looks 55,0)
  --no-floor               for a subject without a camera
  --measure                prints how long the last picture takes to draw
)";

Options Options::Parse(std::span<char*> arguments) {
    if (arguments.size() < 2) throw std::invalid_argument("Name what to show and where to save it.");
    Options options{arguments[0], arguments[1]};
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        if (name == "--no-floor") {
            options.floor = false;
        } else if (name == "--measure") {
            options.measure = true;
        } else if (++i < arguments.size()) {
            // The condition has already moved i on to the value. Whatever follows the name is
            // taken as its value, even if it looks like another option.
            Apply(options, name, arguments[i]);
        } else {
            throw std::invalid_argument(name + " needs a value.");
        }
    }
    return options;
}

// Takes its own copy of the text, because the separators are overwritten in place; the complaint
// is composed first to quote the text as given.
std::vector<float> Numbers(std::string text, std::optional<std::size_t> count) {
    const std::string complaint = "Cannot read the numbers in \"" + text + "\".";
    std::ranges::replace_if(
        text, [](char letter) { return letter == ',' || letter == 'x'; }, ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is no number. "540x960" gives 540 and 960 and reaches
    // the end, while "1,2a" stops before the end and throws. An empty text does reach the end,
    // hence the separate check for no numbers.
    if (!stream.eof() || numbers.empty() || (count && numbers.size() != count)) throw std::invalid_argument(complaint);
    return numbers;
}

}  // namespace Preview
