import Kavo

PairEnvironment { between: "icon/egg" }
