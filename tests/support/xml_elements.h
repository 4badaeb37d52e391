// Reads an XML document with a real parser (expat), which refuses anything
// that is not well-formed, and lists its elements in document order with
// their attributes and text, as UTF-8.
#pragma once

#include <expat.h>

#include <map>
#include <string>
#include <vector>

namespace lumadex::test {

struct XmlElement {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::string text;  // the character data directly inside it
    int parent = -1;   // index of the enclosing element

    bool has(const std::string& name) const { return attributes.count(name) != 0; }
    std::string attribute(const std::string& name) const {
        const auto it = attributes.find(name);
        return it == attributes.end() ? std::string() : it->second;
    }
};

struct XmlDocument {
    bool wellFormed = false;
    std::string error;  // expat's words and the line, when not well-formed
    std::vector<XmlElement> elements;

    // The elements that carry the attribute, in document order.
    std::vector<const XmlElement*> withAttribute(const std::string& name) const {
        std::vector<const XmlElement*> out;
        for (const XmlElement& e : elements)
            if (e.has(name)) out.push_back(&e);
        return out;
    }
    // The first child of element i with the tag; null for none.
    const XmlElement* child(const XmlElement& parent, const std::string& tag) const {
        const int index = static_cast<int>(&parent - elements.data());
        for (const XmlElement& e : elements)
            if (e.parent == index && e.tag == tag) return &e;
        return nullptr;
    }
};

inline XmlDocument parseXml(const std::string& text) {
    struct State {
        XmlDocument doc;
        std::vector<int> open;
    } state;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& s = *static_cast<State*>(data);
            XmlElement e;
            e.tag = name;
            for (int i = 0; attributes[i]; i += 2) e.attributes[attributes[i]] = attributes[i + 1];
            e.parent = s.open.empty() ? -1 : s.open.back();
            s.open.push_back(static_cast<int>(s.doc.elements.size()));
            s.doc.elements.push_back(std::move(e));
        },
        [](void* data, const XML_Char*) { static_cast<State*>(data)->open.pop_back(); });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* chars, int length) {
        auto& s = *static_cast<State*>(data);
        if (!s.open.empty())
            s.doc.elements[static_cast<std::size_t>(s.open.back())].text.append(
                chars, std::size_t(length));
    });
    state.doc.wellFormed =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    if (!state.doc.wellFormed)
        state.doc.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                          std::to_string(XML_GetCurrentLineNumber(parser));
    XML_ParserFree(parser);
    return std::move(state.doc);
}

}  // namespace lumadex::test
