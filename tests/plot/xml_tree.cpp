/*
 * Parses text into a tree of XmlElement nodes by recursive descent over one offset into the text,
 * keeping only the first fault. Once a fault is set, every step returns early and any partial tree
 * is dropped. parse_xml runs a fresh Parser for each call. The XmlElement lookups walk the
 * finished tree depth-first, each parent before its children, in document order.
 */
#include "xml_tree.hpp"

#include <cctype>
#include <cstring>
#include <string_view>

namespace optcolour::testing {
namespace {

// Holds only a reference to the text, so the text must outlive the parser; parse_xml's argument
// does so for its one call.
class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  XmlParse parse() {
    XmlParse result;
    // Only the declaration's closing ?> is looked for; what lies inside it goes unchecked.
    if (text_.compare(0, 5, "<?xml") == 0) {
      const auto end = text_.find("?>");
      if (end == std::string::npos) return fail("unterminated XML declaration");
      at_ = end + 2;
    }
    skip_misc();
    // Runs even if skip_misc faulted; fault() keeps the first message, so any later ones are
    // dropped.
    result.root = element();
    if (!fault_) {
      skip_misc();
      if (at_ != text_.size()) fault("content after the root element");
    }
    // A fault in trailing content comes after a root was built, so the root is cleared here: the
    // result holds a root or a fault, never both.
    if (fault_) result.root.reset();
    result.fault = fault_;
    return result;
  }

 private:
  XmlParse fail(const std::string& message) {
    fault(message);
    return {nullptr, fault_};
  }
  void fault(const std::string& message) {
    // Example: "<a>" stops with at_ at 3 and gives "unclosed element a at offset 3".
    if (!fault_) fault_ = message + " at offset " + std::to_string(at_);
  }
  bool starts(const char* prefix) const {
    return text_.compare(at_, std::strlen(prefix), prefix) == 0;
  }
  static bool is_name_character(char c) {
    // Any of these may also begin a name, since no separate rule is applied to a name's first
    // character.
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("_-.:").find(c) != std::string_view::npos;
  }
  void skip_space() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  void skip_misc() {
    for (;;) {
      skip_space();
      if (!starts("<!--")) return;
      // Searching only after the opening four characters keeps "<!-->" from counting as a closed
      // comment.
      const auto end = text_.find("-->", at_ + 4);
      if (end == std::string::npos) return fault("unterminated comment");
      at_ = end + 3;
    }
  }
  std::string name() {
    const std::size_t start = at_;
    while (at_ < text_.size() && is_name_character(text_[at_])) ++at_;
    if (at_ == start) fault("expected a name");
    return text_.substr(start, at_ - start);
  }
  // Character data up to the stop character, with references resolved.
  std::string characters(char stop) {
    std::string out;
    while (at_ < text_.size() && text_[at_] != stop) {
      const char c = text_[at_];
      if (c == '<' && stop != '<') return fault("'<' in an attribute value"), out;
      if (c == '&') {
        const auto end = text_.find(';', at_);
        if (end == std::string::npos) return fault("unterminated reference"), out;
        const std::string reference = text_.substr(at_ + 1, end - at_ - 1);
        if (reference == "lt") out += '<';
        else if (reference == "gt") out += '>';
        else if (reference == "amp") out += '&';
        else if (reference == "quot") out += '"';
        else if (reference == "apos") out += '\'';
        else if (reference.size() > 1 && reference[0] == '#') out += '?';
        else return fault("unknown entity &" + reference + ";"), out;
        at_ = end + 1;
      } else {
        out += c;
        ++at_;
      }
    }
    return out;
  }
  std::unique_ptr<XmlElement> element() {
    if (!starts("<")) return fault("expected an element"), nullptr;
    ++at_;
    auto node = std::make_unique<XmlElement>();
    node->name = name();
    for (;;) {
      // name() and characters() report faults without failing, so each pass checks for a fault
      // here first.
      if (fault_) return nullptr;
      skip_space();
      if (starts("/>")) {
        at_ += 2;
        return node;
      }
      if (starts(">")) {
        ++at_;
        break;
      }
      const std::string attribute = name();
      skip_space();
      if (!starts("=")) return fault("attribute without '='"), nullptr;
      ++at_;
      skip_space();
      if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) {
        return fault("unquoted attribute value"), nullptr;
      }
      const char quote = text_[at_++];
      std::string value = characters(quote);
      if (at_ >= text_.size()) return fault("unterminated attribute value"), nullptr;
      ++at_;
      // emplace leaves the map unchanged and returns false for an attribute name that is already
      // present.
      if (!node->attributes.emplace(attribute, value).second) {
        return fault("attribute " + attribute + " twice"), nullptr;
      }
    }
    for (;;) {
      if (fault_) return nullptr;
      // Text gathers across children: "<a>x<b/>y</a>" gives a the text "xy".
      node->text += characters('<');
      if (at_ >= text_.size()) return fault("unclosed element " + node->name), nullptr;
      if (starts("<!--")) {
        // skip_misc also swallows the whitespace after the comment, so "<a><!--c--> x</a>" gives
        // the text "x".
        skip_misc();
      } else if (starts("</")) {
        at_ += 2;
        if (name() != node->name) return fault("mismatched end tag for " + node->name), nullptr;
        skip_space();
        if (!starts(">")) return fault("malformed end tag"), nullptr;
        ++at_;
        return node;
      } else {
        auto child = element();
        if (!child) return nullptr;
        node->children.push_back(std::move(child));
      }
    }
  }

  const std::string& text_;
  std::size_t at_ = 0;
  std::optional<std::string> fault_;
};

void collect(const XmlElement& element, const std::string& name,
             std::vector<const XmlElement*>& out) {
  if (element.name == name) out.push_back(&element);
  for (const auto& child : element.children) collect(*child, name, out);
}

}  // namespace

const XmlElement* XmlElement::find_id(const std::string& id) const {
  const auto found = attributes.find("id");
  // The element itself is tested before its children, so the first match in document order wins.
  if (found != attributes.end() && found->second == id) return this;
  for (const auto& child : children) {
    if (const XmlElement* match = child->find_id(id)) return match;
  }
  return nullptr;
}

std::vector<const XmlElement*> XmlElement::all(const std::string& element_name) const {
  std::vector<const XmlElement*> found;
  collect(*this, element_name, found);
  return found;
}

std::string XmlElement::all_text() const {
  std::string joined = text;
  for (const auto& child : children) {
    // Each child's text follows its parent's whole text, so "<a>x<b>y</b>z</a>" gives "xz", a line
    // end, then "y".
    joined += '\n';
    joined += child->all_text();
  }
  return joined;
}

XmlParse parse_xml(const std::string& document) { return Parser(document).parse(); }

}  // namespace optcolour::testing
