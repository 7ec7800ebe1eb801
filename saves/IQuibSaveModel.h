#pragma once
#include <concepts>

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

// What the saver's Load, SaveMain and SaveBackup take.
template <class T>
concept SaveModel = std::derived_from<T, IQuibSaveModel>;

} // namespace Quib
