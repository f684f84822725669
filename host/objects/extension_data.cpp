#include "host/objects/extension_data.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <platform/text/compare.h>

namespace zynhost {
namespace {

using Section = XDataHolder::Section;

constexpr int kApplicationNameCode = 1001;

bool namesApplication(const StoredNode& node) {
  return node.code() == kApplicationNameCode && node.text() && !node.text()->empty();
}

/// The section of the application that the node names, which is added if there is none.
Section& sectionFor(std::vector<Section>& sections, const StoredNode& name) {
  for (Section& section : sections) {
    if (zyn::equalsIgnoringCase(section.application(), *name.text())) return section;
  }
  return sections.emplace_back(Section{{name}});
}

/// Nothing for an empty list, and for one with data that is no application's.
std::optional<std::vector<Section>> splitByApplication(const StoredList& nodes) {
  std::vector<Section> sections;
  Section* current = nullptr;
  for (const StoredNode& node : nodes) {
    if (namesApplication(node)) {
      current = &sectionFor(sections, node);
    } else if (current && node.code() != kApplicationNameCode) {
      current->nodes.push_back(node);
    } else {
      return std::nullopt;
    }
  }
  return current ? std::optional(std::move(sections)) : std::nullopt;
}

}  // namespace

void XDataHolder::Section::fields(Archive& archive) {
  archive(nodes);
  archive.require(!nodes.empty() && namesApplication(nodes.front()));
}

void XDataHolder::fields(Archive& archive) {
  NamedItem::fields(archive);
  archive(sections_);
}

HRESULT XDataHolder::get(BSTR applicationName, resbuf** out) {
  StoredList found;
  for (const Section& section : sections_) {
    if (applicationName && !zyn::equalsIgnoringCase(section.application(), applicationName)) continue;
    found.insert(found.end(), section.nodes.begin(), section.nodes.end());
  }
  return answer(found, out);
}

HRESULT XDataHolder::set(const resbuf* list) {
  const std::optional<StoredList> nodes = storedListOf(list);
  auto given = nodes ? splitByApplication(*nodes) : std::nullopt;
  if (!given) return E_INVALIDARG;

  willChange();
  for (Section& section : *given) {
    Section& kept = sectionFor(sections_, section.nodes.front());
    kept = std::move(section);
  }
  std::erase_if(sections_, [](const Section& section) { return section.nodes.size() == 1; });
  return S_OK;
}

void Xrecord::fields(Archive& archive) {
  Named::fields(archive);
  archive(nodes_);
}

HRESULT Xrecord::setChain(const resbuf* list) {
  std::optional<StoredList> nodes = storedListOf(list);
  return nodes ? change(nodes_, std::move(*nodes)) : E_INVALIDARG;
}

}  // namespace zynhost
