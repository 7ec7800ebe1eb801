#pragma once

namespace Quib {

// Marks a type that the saver loads and saves; patches receive models through it.
class IQuibSaveModel {
public:
    virtual ~IQuibSaveModel() = default;

protected:
    IQuibSaveModel() = default;
    IQuibSaveModel(const IQuibSaveModel&) = default;
    IQuibSaveModel(IQuibSaveModel&&) = default;
    IQuibSaveModel& operator=(const IQuibSaveModel&) = default;
    IQuibSaveModel& operator=(IQuibSaveModel&&) = default;
};

} // namespace Quib
