#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace optcolour::testing {

// An element of a parsed XML document.
struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the character data directly inside, references resolved
  std::vector<std::unique_ptr<XmlElement>> children;

  // This element or the first one below it with the id, or nullptr.
  const XmlElement* find_id(const std::string& id) const;
  // Every element of the name in this one's subtree, in document order.
  std::vector<const XmlElement*> all(const std::string& element_name) const;
  // The text of every element in the subtree, joined by line ends.
  std::string all_text() const;
};

// A small well-formedness check for the documents the program writes: an XML
// declaration, one root element, matched tags, quoted and unique attributes, the five
// predefined entities and numeric references, comments. The root, or the first fault
// found with its offset.
struct XmlParse {
  std::unique_ptr<XmlElement> root;
  std::optional<std::string> fault;
};
XmlParse parse_xml(const std::string& document);

}  // namespace optcolour::testing
