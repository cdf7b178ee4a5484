// The translators that window managers call, rebound to a translation engine. One class per
// engine kind; they differ only in the engine they hold, so one template serves all four.
//
// Binding a translator runs the engine's INIT with no path, no owner and the given flags:
// an engine already set up is killed first (its collected texts are written out), so a
// second binding empties it. The picture engines also get their locale object.
#pragma once

#include <string>
#include <string_view>

#include "engine/translation/pictureengines.h"
#include "engine/translation/stringengine.h"
#include "engine/translation/typedengine.h"
#include "platform/abc/translator.h"

namespace vx::engine {

class VXPICCT;

template <class Engine>
concept PictureEngine = requires(Engine& engine, VXPICCT& pictures) {
    engine.SETPICTURECLASS(pictures);
};

template <class Engine, class Base = abc::TranslatorClass> class QZTranslatorT : public Base {
public:
    using Base::Base;

    // Binds the engine.
    void INIT(Engine& engine, BYTE flags) {
        engine_ = &engine;
        engine.INIT(flags);
    }
    // Binds the engine and hands it its locale object (picture engines).
    template <class Pictures = VXPICCT>
    requires PictureEngine<Engine>
    void INIT(Engine& engine, Pictures& pictures, BYTE flags) {
        engine_ = &engine;
        engine.INIT(flags);
        engine.SETPICTURECLASS(pictures);
    }
    // INIT(): the class library's own table is never set up.
    void Init() override {}
    // The engine exports what it collected and puts back the hooks it installed.
    void Kill() override {
        if (engine_) engine_->KILL();
    }

    void TranslateControl(int control, ui::Window& window) override {
        if (!engine_) return Base::TranslateControl(control, window);
        engine_->TRANSLATECONTROL(window, control);
    }
    void TranslateControls(int first, int last, ui::Window& window) override {
        if (!engine_) return Base::TranslateControls(first, last, window);
        engine_->TRANSLATECONTROLS(window, first, last);
    }
    std::string TranslateString(std::string_view text) override {
        if (!engine_) return Base::TranslateString(text);
        return engine_->TRANSLATESTRING(text);
    }
    void TranslateWindow(ui::Window& window) override {
        if (!engine_) return Base::TranslateWindow(window);
        engine_->TRANSLATE(window);
    }
    void AddTranslation(std::string_view text, std::string_view translation) override {
        if (!engine_) return Base::AddTranslation(text, translation);
        engine_->ADDTRANSLATION(text, translation);
    }

    // The engine this translator is bound to (VXSTR, VXSTRPIC, VXTYP or VXTYPPIC), or null.
    Engine* engine() const { return engine_; }

private:
    Engine* engine_ = nullptr;
};

using QZSTRTRANSLATORCLASS = QZTranslatorT<VXSTRCT>;
using QZSTRPICTRANSLATORCLASS = QZTranslatorT<VXSTRPICCT>;
using QZTYPTRANSLATORCLASS = QZTranslatorT<VXTYPCT>;
using QZTYPPICTRANSLATORCLASS = QZTranslatorT<VXTYPPICCT, QZTYPTRANSLATORCLASS>;

extern template class QZTranslatorT<VXSTRCT>;
extern template class QZTranslatorT<VXSTRPICCT>;
extern template class QZTranslatorT<VXTYPCT>;
extern template class QZTranslatorT<VXTYPPICCT, QZTYPTRANSLATORCLASS>;

} // namespace vx::engine
