// Error classes whose message table goes through a translation engine. The table's titles
// and texts are translated as whole templates when they are registered (ADDERRORS), before
// "%File", "%ErrorText", "%Field" and "%Message" are filled in. A program whose message
// hook translates every message sets HOOKED: the box of an already translated message is
// then shown with the hook taken off, so the text is not translated a second time.
#pragma once

#include <string>
#include <string_view>

#include "engine/translation/pictureengines.h"
#include "engine/translation/stringengine.h"
#include "engine/translation/typedengine.h"
#include "platform/abc/error_class.h"

namespace vx::engine {

class QZSTRERRORCLASS : public abc::ErrorClass {
public:
    using abc::ErrorClass::Init;

    // A second INIT first releases the class library's part (its Init does).
    void INIT(BYTE hooked);
    void INIT(VXSTRCT& engine, BYTE hooked);

    bool ADDERRORS(std::string_view block) override;
    int MESSAGEBOX(int level, std::string_view text, std::string_view caption,
                   std::string_view icon, std::string_view buttons, int defaultButton,
                   int style) override;
    // Appended virtual operations.
    virtual std::string TRANSLATEERROR(std::string_view text);
    virtual void SETHOOK();
    virtual void UNSETHOOK();

    BYTE HOOKED = 0;
    VXSTRCT* VXSTR = nullptr;
};

// The descendants differ only in the engine they hold; without one of their own they fall
// back on their base's.
template <class Engine, class Base = QZSTRERRORCLASS> class QZErrorClassT : public Base {
public:
    using Base::INIT;
    void INIT(Engine& engine, BYTE hooked) {
        engine_ = &engine;
        Base::INIT(hooked);
    }

    std::string TRANSLATEERROR(std::string_view text) override {
        return engine_ ? engine_->TRANSLATESTRING(text) : Base::TRANSLATEERROR(text);
    }
    void SETHOOK() override {
        if (engine_)
            engine_->SETHOOKS(HOOK_Message);
        else
            Base::SETHOOK();
    }
    void UNSETHOOK() override {
        if (engine_)
            engine_->UNSETHOOKS(HOOK_Message);
        else
            Base::UNSETHOOK();
    }

    // The engine of this class (VXSTRPIC, VXTYP or VXTYPPIC), or null.
    Engine* engine() const { return engine_; }

private:
    Engine* engine_ = nullptr;
};

using QZSTRPICERRORCLASS = QZErrorClassT<VXSTRPICCT, QZSTRERRORCLASS>;
using QZTYPERRORCLASS = QZErrorClassT<VXTYPCT, QZSTRERRORCLASS>;
using QZTYPPICERRORCLASS = QZErrorClassT<VXTYPPICCT, QZTYPERRORCLASS>;

extern template class QZErrorClassT<VXSTRPICCT, QZSTRERRORCLASS>;
extern template class QZErrorClassT<VXTYPCT, QZSTRERRORCLASS>;
extern template class QZErrorClassT<VXTYPPICCT, QZTYPERRORCLASS>;

} // namespace vx::engine
