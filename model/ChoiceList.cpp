/*
 * Implements the drop-down model; every change of the selection passes through SetCurrent, which
 * writes the bound index and text mirrors, and a sorted list places each new text by case-ignoring
 * order.
 */
#include "model/ChoiceList.h"

#include <algorithm>
#include <cctype>

namespace {

// Text order with case ignored; the sorted list only ever receives short digit strings.
bool ComesAfter(const std::string& a, const std::string& b) {
    // Arguments are swapped: true when b sorts strictly before a, so Add inserts before the first
    // larger item and equal texts keep arrival order.
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

CChoiceList::CChoiceList(std::vector<std::string> items, Order order)
    : m_items(std::move(items)), m_order(order) {}

// Mirrors are not copied, so the copy never writes into the source's bound variables.
CChoiceList::CChoiceList(const CChoiceList& other)
    : m_items(other.m_items), m_nCurSel(other.m_nCurSel), m_bEnabled(other.m_bEnabled),
      m_order(other.m_order) {}

CChoiceList& CChoiceList::operator=(const CChoiceList& other) {
    if (this != &other) {
        m_items = other.m_items;
        m_bEnabled = other.m_bEnabled;
        m_order = other.m_order;
        // Runs after m_items is assigned, so the mirrors receive the text from the new items.
        SetCurrent(other.m_nCurSel);
    }
    return *this;
}

void CChoiceList::Reset() {
    m_items.clear();
    // Mirrors become -1 and "".
    SetCurrent(-1);
}

void CChoiceList::Add(const std::string& text) {
    if (m_order == Order::Sorted) {
        auto pos = std::find_if(m_items.begin(), m_items.end(),
                                [&](const std::string& item) { return ComesAfter(item, text); });
        // An insertion moves the items behind it; keep the same item current.
        if (m_nCurSel >= pos - m_items.begin()) {
            SetCurrent(m_nCurSel + 1);
        }
        m_items.insert(pos, text);
    } else {
        m_items.push_back(text);
    }
}

void CChoiceList::SetCurSel(int32_t i) {
    // An index out of range clears the selection rather than being clamped.
    SetCurrent(i >= 0 && i < GetCount() ? i : -1);
}

std::string CChoiceList::GetText(int32_t i) const {
    return i >= 0 && i < GetCount() ? m_items[static_cast<size_t>(i)] : std::string();
}

void CChoiceList::SetCurrent(int32_t i) {
    m_nCurSel = i;
    if (m_pIndexMirror != nullptr) {
        *m_pIndexMirror = i;
    }
    if (m_pTextMirror != nullptr) {
        *m_pTextMirror = GetText(i);
    }
}
