#pragma once

#include "ui/creation/forms/code_object_form_view.h"

#include <memory>

// A form view over the generated form class `Wrapper` of the model `Model`, made with the model's
// initial values.
template <class Wrapper, class Model>
class FormViewOf : public CodeObjectFormView {
protected:
    explicit FormViewOf(std::shared_ptr<LocalStorageService> storage)
        : CodeObjectFormView(std::move(storage)), wrapper_(std::make_unique<Wrapper>(Model{})) {
        setFormModel(wrapper_->form());
    }

    void refreshFromRawModel() override { wrapper_->updateValue(wrapper_->rawModel()); }

    std::unique_ptr<Wrapper> wrapper_;
};
