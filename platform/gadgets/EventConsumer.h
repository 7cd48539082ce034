#pragma once

namespace Kelvora {
namespace Gadgets {

class SvgElement;

/*
 * Who took a press. The control that accepts a press records the element that took it;
 * the gesture recognizer hands that pointer on, as void*, with the click, move and
 * release of the same press. The pointer is always an SvgElement, or null.
 */
class EventConsumer
{
public:
    void *consumer() const { return m_consumer; }
    void setConsumer(void *consumer) { m_consumer = consumer; }
    SvgElement *element() const { return static_cast<SvgElement *>(m_consumer); }
    void setElement(SvgElement *element) { m_consumer = element; }
    bool isConsumed() const { return m_consumer != nullptr; }
    void clear() { m_consumer = nullptr; }

private:
    void *m_consumer = nullptr;
};

} // namespace Gadgets
} // namespace Kelvora
