#pragma once
/// \file ListPooler.h
/// A fixed-list pooler component: at Start it makes `pooledAmount` inactive
/// instances of one template as its children; GetPooledObject hands out the
/// first inactive one in list order and, when all are in use, makes one more
/// if `willGrow` is set. The caller places and activates what it gets.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ListPooler : public Component {
 public:
  std::string pooledObject;  ///< template name
  int pooledAmount = 20;
  bool willGrow = true;
  std::vector<Object*> pooledObjects;

  void Start() override;
  /// The first inactive instance in list order, a new one when all are active
  /// and `willGrow`, otherwise null. Makes the list first if Start has not run.
  Object* GetPooledObject();
  /// Deactivates every instance.
  void DeactivePool();

 private:
  Object* MakeOne();
  bool filled_ = false;
};

}  // namespace engine
